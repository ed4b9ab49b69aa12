// The scene's objects for screen readers: the widget's object holds the board (a table of its
// squares), the tray (a list of its numbers), the two sides, the round and the news.
#include "SceneAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// The scene of each widget, for the factory that makes the widgets' objects.
std::map<const QObject*, SceneAccessibility*>& Scenes() {
    static std::map<const QObject*, SceneAccessibility*> scenes;
    return scenes;
}

void Signal(QAccessibleInterface* part, QAccessible::Event type) {
    if (!part)
        return;
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

using PartReader = std::function<const ScenePart*(const SceneAccount&)>;

// Parts that Qt's accessibility owns once they are registered, each under a key of its own; they
// are looked up by id, since Qt may delete them first when the program ends.
class Parts {
public:
    Parts() = default;
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts() {
        for (const Entry& entry : m_entries)
            QAccessible::deleteAccessibleInterface(entry.id);
    }

    void Add(const std::string& key, QAccessibleInterface* part) {
        m_entries.push_back({key, QAccessible::registerAccessibleInterface(part)});
    }
    int Count() const { return static_cast<int>(m_entries.size()); }
    QAccessibleInterface* At(int index) const {
        return index >= 0 && index < Count() ? QAccessible::accessibleInterface(m_entries[index].id)
                                             : nullptr;
    }
    int IndexOf(const QAccessibleInterface* part) const {
        for (int i = 0; i < Count(); ++i)
            if (At(i) == part)
                return i;
        return -1;
    }
    // The part whose place on the screen holds the point.
    QAccessibleInterface* At(QPoint point) const {
        for (int i = 0; i < Count(); ++i)
            if (QAccessibleInterface* part = At(i); part && part->rect().contains(point))
                return part;
        return nullptr;
    }
    // Makes the parts those of these keys, in this order: the parts of keys that are gone are
    // destroyed, and each new key gets a part made for it.
    void Match(const std::vector<std::string>& keys,
               const std::function<QAccessibleInterface*(const std::string&)>& make) {
        std::vector<Entry> kept;
        for (const Entry& entry : m_entries) {
            if (std::ranges::find(keys, entry.key) != keys.end()) {
                kept.push_back(entry);
                continue;
            }
            Signal(QAccessible::accessibleInterface(entry.id), QAccessible::ObjectDestroyed);
            QAccessible::deleteAccessibleInterface(entry.id);
        }
        m_entries.clear();
        for (const std::string& key : keys) {
            const auto found = std::ranges::find(kept, key, &Entry::key);
            if (found != kept.end()) {
                m_entries.push_back(*found);
                continue;
            }
            Add(key, make(key));
            Signal(At(Count() - 1), QAccessible::ObjectCreated);
        }
    }

private:
    struct Entry {
        std::string key;
        QAccessible::Id id;
    };
    std::vector<Entry> m_entries;
};

// A part of the scene other than its widget, whose words and place are read from the account
// each time they are asked for.
class PartInterface : public QAccessibleInterface {
public:
    PartInterface(const SceneAccessibility& scene, QAccessibleInterface* parent,
                  QAccessible::Role role, PartReader reader)
        : m_scene(scene), m_parent(parent), m_role(role), m_reader(std::move(reader)) {}

    bool isValid() const override { return m_scene.Widget() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_scene.Widget() ? m_scene.Widget()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return m_parts.At(QPoint(x, y)); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override { return m_parts.At(index); }
    int childCount() const override { return m_parts.Count(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return m_parts.IndexOf(child);
    }
    QString text(QAccessible::Text t) const override {
        const ScenePart* part = Part();
        if (!part)
            return {};
        if (t == QAccessible::Name)
            return Text(part->name);
        if (t == QAccessible::Description)
            return Text(part->description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const ScenePart* part = Part();
        return part ? m_scene.ScreenRect(part->area) : QRect();
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override { return {}; }

    const ScenePart* Part() const { return m_reader(m_scene.Account()); }
    Parts& Children() { return m_parts; }

protected:
    const SceneAccessibility& m_scene;

private:
    QAccessibleInterface* m_parent;
    QAccessible::Role m_role;
    PartReader m_reader;
    Parts m_parts;
};

// A square of the board: a cell of its table, which takes the focus with the keyboard's cursor.
class SquareInterface : public PartInterface, public QAccessibleTableCellInterface {
public:
    SquareInterface(const SceneAccessibility& scene, QAccessibleInterface* board, int index)
        : PartInterface(scene, board, QAccessible::Cell,
                        [index](const SceneAccount& account) {
                            return index < static_cast<int>(account.squares.size())
                                       ? &account.squares[index]
                                       : nullptr;
                        }),
          m_index(index) {}

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_scene.SquareHasFocus(m_index);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_index % Columns(); }
    int rowIndex() const override { return m_index / Columns(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int Columns() const { return std::max(m_scene.Account().boardColumns, 1); }

    int m_index;
};

// The board: a table whose cells are its squares, row by row.
class BoardInterface : public PartInterface, public QAccessibleTableInterface {
public:
    BoardInterface(const SceneAccessibility& scene, QAccessibleInterface* parent)
        : PartInterface(scene, parent, QAccessible::Table,
                        [](const SceneAccount& account) { return &account.board; }) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return column >= 0 && column < columnCount() ? child(row * columnCount() + column)
                                                     : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return m_scene.Account().boardColumns; }
    int rowCount() const override { return columnCount() ? childCount() / columnCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

std::vector<std::string> SquareKeys(const SceneAccount& account) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < account.squares.size(); ++i)
        keys.push_back(std::to_string(i));
    return keys;
}

// A number of the tray keeps its name while the tray holds it.
std::vector<std::string> TrayKeys(const SceneAccount& account) {
    std::vector<std::string> keys;
    for (const ScenePart& number : account.trayNumbers)
        keys.push_back(number.name);
    return keys;
}

const ScenePart* TrayNumber(const SceneAccount& account, const std::string& name) {
    const auto found = std::ranges::find(account.trayNumbers, name, &ScenePart::name);
    return found == account.trayNumbers.end() ? nullptr : &*found;
}

// The parts of the scene below the widget's object, in the order a screen reader reads them.
enum ScenePlace { kBoard, kTray, kFirstSide, kRound = kFirstSide + kSceneSides, kNews };

} // namespace

// The object of the scene's widget; its parts are read from the scene's account.
class SceneInterface : public QAccessibleWidget {
public:
    SceneInterface(QWidget* widget, SceneAccessibility& scene)
        : QAccessibleWidget(widget, QAccessible::Grouping), m_scene(scene) {
        scene.SetInterface(this);
        m_parts.Add("board", new BoardInterface(scene, this));
        m_parts.Add("tray", new PartInterface(scene, this, QAccessible::List,
                                              [](const SceneAccount& a) { return &a.tray; }));
        for (int side = 0; side < kSceneSides; ++side)
            m_parts.Add("side", new PartInterface(
                                    scene, this, QAccessible::StaticText,
                                    [side](const SceneAccount& a) { return &a.sides[side]; }));
        m_parts.Add("round", new PartInterface(scene, this, QAccessible::StaticText,
                                               [](const SceneAccount& a) { return &a.round; }));
        // Screen readers speak a notification when it shows.
        m_parts.Add("news", new PartInterface(scene, this, QAccessible::Notification,
                                              [](const SceneAccount& a) { return &a.news; }));
        MatchParts();
    }
    ~SceneInterface() override { m_scene.SetInterface(nullptr); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Text(m_scene.Account().scene.name);
        if (t == QAccessible::Description)
            return Text(m_scene.Account().scene.description);
        return QAccessibleWidget::text(t);
    }
    // The focus is the square's while the keyboard's cursor shows.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = state.focused && !m_scene.Account().cursorSquare;
        return state;
    }
    int childCount() const override { return m_parts.Count(); }
    QAccessibleInterface* child(int index) const override { return m_parts.At(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return m_parts.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override { return m_parts.At(QPoint(x, y)); }
    QAccessibleInterface* focusChild() const override {
        const std::optional<int> square = m_scene.Account().cursorSquare;
        return square && m_scene.SquareHasFocus(*square) ? Square(*square) : nullptr;
    }

    PartInterface& Part(ScenePlace place) const {
        return *static_cast<PartInterface*>(m_parts.At(place));
    }
    QAccessibleInterface* Square(int index) const { return Part(kBoard).Children().At(index); }

    // The board's squares and the tray's numbers as the account lists them.
    void MatchParts() {
        const SceneAccessibility& scene = m_scene;
        PartInterface& board = Part(kBoard);
        board.Children().Match(SquareKeys(scene.Account()),
                               [&scene, &board](const std::string& key) {
                                   return new SquareInterface(scene, &board, std::stoi(key));
                               });
        PartInterface& tray = Part(kTray);
        tray.Children().Match(TrayKeys(scene.Account()), [&scene, &tray](const std::string& key) {
            return new PartInterface(scene, &tray, QAccessible::ListItem,
                                     [key](const SceneAccount& a) { return TrayNumber(a, key); });
        });
    }

    // Signals every name and description that differs from the account before.
    void SignalWords(const SceneAccount& before) {
        const SceneAccount& now = m_scene.Account();
        const auto compare = [](QAccessibleInterface* part, const ScenePart& was,
                                const ScenePart& is) {
            if (was.name != is.name)
                Signal(part, QAccessible::NameChanged);
            if (was.description != is.description)
                Signal(part, QAccessible::DescriptionChanged);
        };
        compare(this, before.scene, now.scene);
        compare(&Part(kBoard), before.board, now.board);
        compare(&Part(kTray), before.tray, now.tray);
        for (int side = 0; side < kSceneSides; ++side)
            compare(&Part(static_cast<ScenePlace>(kFirstSide + side)), before.sides[side],
                    now.sides[side]);
        compare(&Part(kRound), before.round, now.round);
        compare(&Part(kNews), before.news, now.news);
        const std::size_t squares = std::min(before.squares.size(), now.squares.size());
        for (std::size_t i = 0; i < squares; ++i)
            compare(Square(static_cast<int>(i)), before.squares[i], now.squares[i]);
    }

private:
    SceneAccessibility& m_scene;
    Parts m_parts;
};

namespace {

// Asked once for each class the object is of, the most derived first.
QAccessibleInterface* MakeSceneInterface(const QString&, QObject* object) {
    const auto found = Scenes().find(object);
    return found == Scenes().end()
               ? nullptr
               : new SceneInterface(static_cast<QWidget*>(object), *found->second);
}

} // namespace

SceneAccessibility::SceneAccessibility(QWidget& widget, const int& zoom)
    : m_widget(&widget), m_key(&widget), m_zoom(zoom) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeSceneInterface);
        return true;
    }();
    (void)installed;
    Scenes()[&widget] = this;
}

SceneAccessibility::~SceneAccessibility() {
    Scenes().erase(m_key);
}

// The scene's objects follow the account whether or not a screen reader listens yet; they are
// signalled only to one that listens. Most repaints leave the account as it was.
void SceneAccessibility::Describe(SceneAccount account) {
    if (account == m_account)
        return;
    const SceneAccount before = std::exchange(m_account, std::move(account));
    if (m_interface)
        m_interface->MatchParts();
    SceneInterface* scene = ListenedInterface();
    if (!scene)
        return;
    scene->SignalWords(before);
    if (before.cursorSquare != m_account.cursorSquare)
        SignalFocus();
}

void SceneAccessibility::AnnounceNews() {
    if (SceneInterface* scene = ListenedInterface())
        Signal(&scene->Part(kNews), QAccessible::ObjectShow);
}

// Qt signals the widget's own focus after its focus-in event.
void SceneAccessibility::FocusIn() {
    QMetaObject::invokeMethod(
        m_widget.data(), [this] { SignalFocus(); }, Qt::QueuedConnection);
}

QRect SceneAccessibility::ScreenRect(const SceneArea& area) const {
    if (!m_widget)
        return {};
    return {m_widget->mapToGlobal(QPoint(area.left * m_zoom, area.top * m_zoom)),
            QSize(area.width * m_zoom, area.height * m_zoom)};
}

bool SceneAccessibility::SquareHasFocus(int square) const {
    return m_widget && m_widget->hasFocus() && m_account.cursorSquare == square;
}

SceneInterface* SceneAccessibility::ListenedInterface() const {
    if (!m_widget || !QAccessible::isActive())
        return nullptr;
    QAccessible::queryAccessibleInterface(m_widget.data());
    return m_interface;
}

// The focus is the square's while the keyboard's cursor shows, else the whole scene's.
void SceneAccessibility::SignalFocus() const {
    SceneInterface* scene = ListenedInterface();
    if (!scene || !m_widget->hasFocus())
        return;
    const std::optional<int> square = m_account.cursorSquare;
    Signal(square ? scene->Square(*square) : scene, QAccessible::Focus);
}

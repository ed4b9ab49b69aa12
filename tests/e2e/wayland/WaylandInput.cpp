// The Wayland end-to-end tests' hand: a pointer and a keyboard of its own on a wlroots compositor,
// kept for the whole session, driven by one command a line on standard input.
//
//   kazuro_wayland_input WIDTH HEIGHT      (the output's size in its own pixels)
//
//   move X Y       the pointer goes to (X, Y) of the output
//   down | up      the left button is pressed or released
//   key K...       each key pressed and released, with its modifiers: "ctrl+n", "Return",
//                  "alt+g", "Page_Down", "7" (names of xkb key symbols)
//
// Each command is answered "done" once the compositor has taken it, "error ..." when it is
// wrong. A keyboard that came and went before a window appeared would never reach it, so the
// client stays connected until its input ends.
#include "virtual-keyboard-client.h"
#include "virtual-pointer-client.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLeftButton = 0x110; // BTN_LEFT of the kernel's input codes
// xkb numbers its key codes from the kernel's code plus 8.
constexpr uint32_t kXkbCodeOffset = 8;

uint32_t Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void Announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals.pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals.keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void Withdraw(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {Announce, Withdraw};

// A key of the keymap and the modifiers that give its symbol.
struct KeyStroke {
    uint32_t code = 0;
    uint32_t modifiers = 0;
};

class Keyboard {
public:
    Keyboard(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : m_keyboard(keyboard), m_keymap(keymap) {}

    // Hands the keymap to the compositor in a file of its own, as the protocol asks.
    bool SendKeymap() {
        char* text = xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        if (!text)
            return false;
        const size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("kazuro-keymap", MFD_CLOEXEC);
        const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
        std::free(text);
        if (written)
            zwp_virtual_keyboard_v1_keymap(m_keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, size);
        if (fd >= 0)
            close(fd);
        return written;
    }

    // "ctrl+shift+Page_Down": the modifiers, then the key's symbol.
    std::optional<KeyStroke> Parse(const std::string& spec) const {
        KeyStroke stroke;
        std::istringstream parts(spec);
        std::string part;
        std::vector<std::string> names;
        while (std::getline(parts, part, '+'))
            names.push_back(part.empty() ? "plus" : part);
        if (names.empty())
            return std::nullopt;
        for (size_t i = 0; i + 1 < names.size(); ++i) {
            const uint32_t mask = ModifierMask(names[i]);
            if (!mask)
                return std::nullopt;
            stroke.modifiers |= mask;
        }
        const xkb_keysym_t symbol = xkb_keysym_from_name(names.back().c_str(), XKB_KEYSYM_NO_FLAGS);
        if (symbol == XKB_KEY_NoSymbol || !FindKey(symbol, stroke))
            return std::nullopt;
        return stroke;
    }

    void Destroy() { zwp_virtual_keyboard_v1_destroy(m_keyboard); }

    void Press(const KeyStroke& stroke) {
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, stroke.modifiers, 0, 0, 0);
        for (uint32_t state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED})
            zwp_virtual_keyboard_v1_key(m_keyboard, Milliseconds(), stroke.code - kXkbCodeOffset,
                                        state);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
    }

private:
    uint32_t ModifierMask(const std::string& name) const {
        const char* xkbName = name == "ctrl"    ? XKB_MOD_NAME_CTRL
                              : name == "shift" ? XKB_MOD_NAME_SHIFT
                              : name == "alt"   ? XKB_MOD_NAME_ALT
                                                : nullptr;
        if (!xkbName)
            return 0;
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(m_keymap, xkbName);
        return index == XKB_MOD_INVALID ? 0 : 1u << index;
    }

    // The first key whose first level gives the symbol, or else whose second (Shift) level does.
    bool FindKey(xkb_keysym_t symbol, KeyStroke& stroke) const {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap);
                 code <= xkb_keymap_max_keycode(m_keymap); ++code) {
                const xkb_keysym_t* symbols = nullptr;
                const int count =
                    xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, level, &symbols);
                if (count == 1 && symbols[0] == symbol) {
                    stroke.code = code;
                    if (level == 1)
                        stroke.modifiers |= ModifierMask("shift");
                    return true;
                }
            }
        }
        return false;
    }

    zwp_virtual_keyboard_v1* m_keyboard;
    xkb_keymap* m_keymap;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const uint32_t width = std::stoul(argv[1]);
    const uint32_t height = std::stoul(argv[2]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        std::fprintf(stderr, "the compositor offers no virtual pointer or keyboard\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!keymap) {
        std::fprintf(stderr, "no keymap could be made\n");
        return 1;
    }
    Keyboard keyboard(
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat),
        keymap);
    if (!keyboard.SendKeymap() || wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "the keymap could not be handed over\n");
        return 1;
    }

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string error;
        if (verb == "move") {
            uint32_t x = 0, y = 0;
            if (words >> x >> y && x < width && y < height)
                zwlr_virtual_pointer_v1_motion_absolute(pointer, Milliseconds(), x, y, width,
                                                        height);
            else
                error = "a place on the output is needed";
        } else if (verb == "down" || verb == "up") {
            zwlr_virtual_pointer_v1_button(pointer, Milliseconds(), kLeftButton,
                                           verb == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (verb == "key") {
            std::string spec;
            std::vector<KeyStroke> strokes;
            while (error.empty() && words >> spec) {
                if (const auto stroke = keyboard.Parse(spec))
                    strokes.push_back(*stroke);
                else
                    error = "no such key: " + spec;
            }
            for (const KeyStroke& stroke : error.empty() ? strokes : std::vector<KeyStroke>{}) {
                keyboard.Press(stroke);
                wl_display_roundtrip(display);
            }
        } else {
            error = "unknown command: " + verb;
        }
        if (error.empty() && (verb == "move" || verb == "down" || verb == "up"))
            zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "the compositor went away\n");
            return 1;
        }
        std::cout << (error.empty() ? "done" : "error " + error) << std::endl;
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    keyboard.Destroy();
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return 0;
}

// The document of the single-document frame: it holds nothing, the view owns the game.
#pragma once

#include <string>

class CKazuroDoc {
public:
    bool OnNewDocument() { return true; }
    // Opening reads nothing and leaves the match as it is.
    bool OnOpenDocument(const std::string& path);
    // Saving writes the document's content, which is nothing: an empty file.
    bool OnSaveDocument(const std::string& path);

    // The file the document was last saved to; empty until then.
    const std::string& SavedPath() const { return m_strSavedPath; }

private:
    std::string m_strSavedPath;
};

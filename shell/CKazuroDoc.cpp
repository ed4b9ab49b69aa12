// The empty document's file commands: nothing is read, and nothing is written but the file.
#include "CKazuroDoc.h"

#include <fstream>

bool CKazuroDoc::OnOpenDocument(const std::string& path) {
    return std::ifstream(path, std::ios::binary).is_open();
}

bool CKazuroDoc::OnSaveDocument(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    m_strSavedPath = path;
    return true;
}

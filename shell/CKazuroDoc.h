// The document of the single-document frame: it holds nothing; the view owns the match.
#pragma once

class CKazuroDoc {
public:
    bool OnNewDocument() { return true; }
};

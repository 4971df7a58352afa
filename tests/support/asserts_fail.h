// While one of these lives, a failed toolkit check is a test failure
// rather than a modal dialog that would stall the run.
#ifndef ASSERTS_FAIL_H
#define ASSERTS_FAIL_H

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

class AssertsFail {
public:
    AssertsFail() : previous(wxSetAssertHandler(Fail)) {}
    ~AssertsFail() { wxSetAssertHandler(previous); }

private:
    static void Fail(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
    {
        ADD_FAILURE() << "toolkit check failed at " << file << ':' << line << " in " << func
                      << ": " << cond << ' ' << msg;
    }
    wxAssertHandler_t previous;
};

#endif  // ASSERTS_FAIL_H

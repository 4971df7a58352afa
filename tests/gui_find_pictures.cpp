// Where the program looks for its pictures when the working directory has
// none, with fake installs laid out in a temporary folder.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "Tavolin_App.h"

namespace {

// Each test gets a fresh temporary root holding an "empty" folder to run from; TearDown returns to
// the starting directory before deleting the root, because the tests and FindPictures change the
// working directory into it.
class FindPicturesTest : public testing::Test {
protected:
    void SetUp() override
    {
        start = wxGetCwd();
        // CreateTempFileName makes a file, so it is removed and its unique name reused for the
        // directory.
        root = wxFileName::CreateTempFileName("pictures");
        wxRemoveFile(root);
        ASSERT_TRUE(wxFileName::Mkdir(root, wxS_DIR_DEFAULT, 0));
        MakeFolder("empty");
    }
    void TearDown() override
    {
        wxSetWorkingDirectory(start);
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    }
    wxString MakeFolder(const wxString& relative)
    {
        const wxString path = root + "/" + relative;
        // wxPATH_MKDIR_FULL creates the missing parents, so "usr/share/blackjack/images/Cards"
        // needs one call.
        EXPECT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        return path;
    }
    wxString start, root;
};

TEST_F(FindPicturesTest, AWorkingDirectoryWithPicturesIsKept)
{
    MakeFolder("here/images/Cards");
    MakeFolder("usr/share/blackjack/images/Cards");
    ASSERT_TRUE(wxSetWorkingDirectory(root + "/here"));
    // The working directory is kept even though an installed data folder exists too.
    EXPECT_EQ(FindPictures(root + "/usr/bin/blackjack"), root + "/here");
    EXPECT_EQ(wxGetCwd(), root + "/here");
}

TEST_F(FindPicturesTest, AnInstalledCopyUsesItsDataFolderWhereverItLies)
{
    MakeFolder("usr/bin");
    MakeFolder("usr/share/blackjack/images/Cards");
    ASSERT_TRUE(wxSetWorkingDirectory(root + "/empty"));
    // For a program at root/usr/bin/blackjack the data folder is root/usr/share/blackjack, and
    // FindPictures also changes into it.
    EXPECT_EQ(FindPictures(root + "/usr/bin/blackjack"), root + "/usr/share/blackjack");
    EXPECT_EQ(wxGetCwd(), root + "/usr/share/blackjack");
}

TEST_F(FindPicturesTest, PicturesBesideTheProgramComeFirst)
{
    MakeFolder("game/images/Cards");
    MakeFolder("share/blackjack/images/Cards");
    ASSERT_TRUE(wxSetWorkingDirectory(root + "/empty"));
    // Both root/game and root/share/blackjack hold pictures; the program's own folder wins.
    EXPECT_EQ(FindPictures(root + "/game/blackjack"), root + "/game");
}

TEST_F(FindPicturesTest, ABuildFallsBackToItsSourceTree)
{
    // The tests run from the source tree, which is where a build looks last.
    const wxString source = start;
    MakeFolder("lonely");
    ASSERT_TRUE(wxSetWorkingDirectory(root + "/empty"));
    // With no pictures near the program, the answer is the directory the tests started in.
    EXPECT_EQ(FindPictures(root + "/lonely/blackjack"), source);
    EXPECT_TRUE(wxFileName::FileExists("images/Cards/1.jpg"));
}

}  // namespace

// The About page of the Windows build says honestly what made it: MinGW-w64's GCC, cross-building
// on the Debian system (and its kernel) where `make windows` ran, and the icon from the resource.
#include <gtest/gtest.h>

#include <wx/artprov.h>

#include "dialog/BuildInfo.h"
#include "resources/AppIcon.h"
#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

class AboutOnWindows : public DialogFixture {};

TEST_F(AboutOnWindows, NamesTheCrossCompilerAndTheSystemItWasBuiltOn) {
    dialog->notebook->SetSelection(1);
    EXPECT_TRUE(dialog->compilerText->GetLabel().Contains("MinGW-w64 GCC 12.")) << dialog->compilerText->GetLabel();
    EXPECT_TRUE(dialog->buildPlatformText->GetLabel().EndsWith("Linux x86_64")) << dialog->buildPlatformText->GetLabel();
    EXPECT_EQ(dialog->buildSystemText->GetLabel(), tavlo::BuildSystemName());
    EXPECT_TRUE(tavlo::BuildSystemName().StartsWith("Debian")) << tavlo::BuildSystemName();
}

TEST_F(AboutOnWindows, PictureAndIconsComeFromTheAaaaResource) {
    const wxIcon fromResource("aaaa", wxBITMAP_TYPE_ICO_RESOURCE, 48, 48);
    ASSERT_TRUE(fromResource.IsOk()) << "no icon group \"aaaa\" in the executable";
    const wxIconBundle bundle(tavlo::kAppIconName, nullptr);
    EXPECT_EQ(bundle.GetIconCount(), 4u);  // 256, 128, 64, 48
    dialog->notebook->SetSelection(1);
    EXPECT_TRUE(dialog->aboutPicture->GetBitmap().IsOk());
}

}  // namespace

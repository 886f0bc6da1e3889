/*
 * Takes the program from its first window to the loaded sprite sheets. The first activation sets
 * the font factor and calls CheckScreenMode, which lets the pictures be painted and starts Timer1
 * once the display mode is settled. The timer's tick then loads the sheets, moves the progress bar
 * and closes the splash. If the mode switch cannot be started or the loading throws, EndProgram
 * closes the windows and ends the message loop.
 */
#include "screens/splash.h"

#include <cstdint>
#include <exception>

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "screens/startup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "view/delay.h"
#include "view/sprite_sheets.h"

namespace {

// The program cannot go on: the windows close and the message loop ends.
void EndProgram() {
    // ProgramMain returns this once the loop has ended, so a failed start gives 1.
    ExitStatus = 1;
    F0_KARA().Close();
    hooks::ClosePlayWindow();
    platform::App().Terminate();
}

}  // namespace

TF0_KARA::TF0_KARA() {
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) {
        files_.NewShowing();
        SetEnabled(true);  // the loading disabled it
    };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    Timer1.OnTimer = [this](platform::Timer&) { Timer1Timer(); };
}

TF0_KARA& F0_KARA() {
    static TF0_KARA form;
    return form;
}

double FontScaleFor(int pixelsPerInch) {
    // 120 pixels per inch gives 96 / 120 = 0.8, while 96 and 144 both give 1.0.
    return pixelsPerInch > 96 && pixelsPerInch <= 120 ? 96.0 / pixelsPerInch : 1.0;
}

void RefreshTaskbar() {}

void TF0_KARA::FormActivate() {
    // Activated again when a message box over it closes: the splash has done its part.
    if (SplashShown == 1) return;
    // The timer stays off until CheckScreenMode turns it on, so no loading starts before the
    // display mode is settled.
    Timer1.SetEnabled(false);
    FontScale = FontScaleFor(platform::GetDisplay().Screen().pixelsPerInch);
    PaintReady = 0;
    LBverzija.SetCaption(VersionText.Str());
    RefreshTaskbar();
    Delay(350);
    BringToFront();
    Delay(350);
    // Set before CheckScreenMode, because a message box closing there can activate the form again,
    // and that activation has to return at once.
    SplashShown = 1;
    CheckScreenMode();
    ProgressBar1.SetMin(1);
    ProgressBar1.SetMax(18);
    ProgressBar1.SetStep(1);
    ProgressBar1.SetPosition(1);
}

void CheckScreenMode() {
    TF0_KARA& splash = F0_KARA();
    platform::Canvas& c = splash.Canvas();
    platform::Font font{"CURIER NEW", 0, true};
    font.SetSize(8);
    c.SetFont(font);
    c.SetBrush({platform::colors::kBlack, platform::BrushStyle::kClear});
    const platform::ScreenInfo screen = platform::GetDisplay().Screen();
    SavedScreenWidth = screen.width;
    SavedScreenHeight = screen.height;
    SavedBitsPerPixel = screen.bitsPerPixel;
    // 16 bits give 65536 colours. From 31 bits on the shift would not fit a signed 32-bit number,
    // so the largest one stands in.
    SavedColorCount = screen.bitsPerPixel >= 31 ? INT32_MAX : (std::int32_t{1} << screen.bitsPerPixel);
    if (screen.width == 800 && screen.height == 600) {
        ModeChanged = 0;
        PaintReady = 1;
        splash.Timer1.SetEnabled(true);
        return;
    }
    c.TextOut(10, 15, ScreenModeChangingText);
    platform::PresentNow();
    Delay(1000);
    // True means only that the switch was started. The wait gives it time to work before the
    // splash paints, and ModeChanged makes RestoreScreenMode put the saved mode back.
    if (ChangeScreenMode(800, 600, SavedColorCount, SavedBitsPerPixel)) {
        Delay(4000);
        PaintReady = 1;
        ModeChanged = 1;
        splash.Timer1.SetEnabled(true);
        return;
    }
    platform::MessageBox(ScreenModeFailedText);
    EndProgram();
}

void RestoreScreenMode() {
    if (ModeChanged == 1) ChangeScreenMode(SavedScreenWidth, SavedScreenHeight, SavedColorCount, SavedBitsPerPixel);
}

bool ChangeScreenMode(int width, int height, int colorCount, int bitsPerPixel) {
    (void)colorCount;
    return RunScreenModeBatch(width, height, bitsPerPixel);
}

std::vector<std::string> ScreenModeParameters(int width, int height, int bitsPerPixel) {
    return {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bitsPerPixel)};
}

bool RunScreenModeBatch(int width, int height, int bitsPerPixel) {
    std::vector<std::string> argv{GamePath(ScreenModeBatchPath).string()};
    for (std::string& a : ScreenModeParameters(width, height, bitsPerPixel)) argv.push_back(std::move(a));
    if (platform::GetLauncher().Start(argv)) return true;
    platform::MessageBox("Couldnt execute the application", "Error", platform::MessageButtons::Ok,
                         platform::MessageIcon::Warning);
    return false;
}

void TF0_KARA::Timer1Timer() {
    // The timer keeps running during the loading and the last delay. Disabling the form makes a
    // tick that arrives meanwhile return here, so the sheets are not loaded twice; an inactive
    // form waits for a later tick.
    if (!Active() || !Enabled()) return;
    SetEnabled(false);
    DataLoaded = 1;
    lBLOAD.SetVisible(true);
    ProgressBar1.SetVisible(true);
    // Painted and presented now, so that the label and the bar are on the screen before the
    // loading starts.
    Repaint();
    platform::PresentNow();
    try {
        LoadGameBitmaps([this] {
            ProgressBar1.StepIt();
            ProgressBar1.Repaint();
            platform::PresentNow();
        });
    } catch (const std::exception& e) {
        Timer1.SetEnabled(false);
        platform::MessageBox(std::string(e.what()) + "\r\rThe game cannot go on without its pictures.", "Error",
                             platform::MessageButtons::Ok, platform::MessageIcon::Error);
        EndProgram();
        return;
    }
    Delay(2500);
    Timer1.SetEnabled(false);
    Close();
}

void TF0_KARA::FormPaint() {
    if (PaintReady == 0) return;
    platform::Canvas& c = Canvas();
    // The background fills all 800 x 600, so it has to be drawn before the two transparent
    // pictures that lie on it.
    c.Draw(0, 0, files_.Picture("BMP\\MENI\\sareni.JPG", 800, 600));
    c.Draw(596, 97, files_.Picture("BMP\\MENI\\ZNAK.BMP", 124, 90, true));
    c.Draw(623, 227, files_.Picture("BMP\\MENI\\LOGO.BMP", 160, 250, true));
}

// The purchase screen: the 41 purchasable types with their values, price and the icons of the
// units already chosen, an information panel for the selected type, the production points and
// the mission's restriction. Opened without waiting from the mission introduction and from the
// headquarters; left only through FINISH.
#pragma once
#include <memory>

#include "forms/layout.h"
#include "platform/bitmap.h"
#include "platform/draw_grid.h"
#include "platform/widgets.h"
#include "view/screen_files.h"

class TF6_KUPI : public platform::Form {
public:
    TF6_KUPI();

    void FormShow();
    void FormActivate();
    void FormPaint();
    void FormClose();
    void DG1DrawCell(int col, int row, const platform::Rect& cell);
    void DG1SelectCell(int col, int row);
    void btKUPIClick();
    void btVRATIClick();
    void BTfinishClick();

    // Drawing of the grid cells and the information panel.
    void DrawValuePips(int value, int column, const platform::Rect& cell);
    void DrawUnitInfo(int type);
    void DrawInfoValue(int type, int kind);  // 1 fire, 2 armour, 3 speed, 4 sonar
    void DrawPipBackground(int kind, int y);
    void DrawTypeFootprint(int type);

    // The panel bitmap while the screen is shown (nullptr otherwise).
    const platform::Bitmap* PanelBitmap() const { return panel_.get(); }

private:
    // The panel bitmap onto the paint box: the window's picture is drawn over it at every paint.
    void CopyPanel();

    forms::Layout layout_;
    ScreenFiles files_;
    std::unique_ptr<platform::Bitmap> panel_;
    bool panelShown_ = false;

public:
    platform::Image& IMzastava = layout_.Get<platform::Image>("IMzastava");
    platform::Label& Label1 = layout_.Get<platform::Label>("Label1");
    platform::DrawGrid& DG1 = layout_.Get<platform::DrawGrid>("DG1");
    platform::Label& Label2 = layout_.Get<platform::Label>("Label2");
    platform::Label& LbLOVA = layout_.Get<platform::Label>("LbLOVA");
    platform::PaintBox& pbISPIS = layout_.Get<platform::PaintBox>("pbISPIS");
    platform::Button& btKUPI = layout_.Get<platform::Button>("btKUPI");
    platform::Button& btVRATI = layout_.Get<platform::Button>("btVRATI");
    platform::Label& lbTXrest = layout_.Get<platform::Label>("lbTXrest");
    platform::Label& lbREST1 = layout_.Get<platform::Label>("lbREST1");
    platform::Label& lbREST2 = layout_.Get<platform::Label>("lbREST2");
    platform::Button& BTfinish = layout_.Get<platform::Button>("BTfinish");
};

TF6_KUPI& F6_KUPI();

// Opens the purchase screen without waiting (the introduction's and the headquarters' way).
void ShowPurchaseScreen();

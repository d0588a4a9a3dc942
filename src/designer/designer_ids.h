// The numbers under which the designer finds its resources.
#pragma once

#include "host/base/text.h"

namespace DesignerWindow {
// These numbers pick the item list of a window or tab page and must match the module's resources.
// CtrlProp opens kProperties, and its pages bind the four lists after it.
constexpr int kEditor = 10100;
constexpr int kAddField = 10250;
constexpr int kMargins = 10300;
constexpr int kMarginError = 10400;
constexpr int kGrid = 10500;
constexpr int kProperties = 10600;
constexpr int kTextPage = 10700;
constexpr int kBorderPage = 10800;
constexpr int kBackgroundPage = 10900;
constexpr int kImagePage = 10990;
} // namespace DesignerWindow

namespace EditorControl {
// Several names recur in the other namespaces with different values: kProperties is 10600 as a
// window, 113 as a button and 10 as a command. A number is valid only for its own kind.
constexpr short kPaneGroup = 102;
constexpr short kPane = 103;
constexpr short kMargins = 104;
constexpr short kGrid = 105;
constexpr short kStatusLine = 106;
constexpr short kZoomStatus = 107;
constexpr short kPositionStatus = 108;
constexpr short kSizeStatus = 109;
constexpr short kShowEnvelope = 110;
constexpr short kZoomIn = 111;
constexpr short kZoomOut = 112;
constexpr short kProperties = 113;
constexpr short kAdd = 114;
constexpr short kCopy = 115;
constexpr short kRemove = 116;
constexpr short kSameHeight = 117;
constexpr short kSameWidth = 118;
constexpr short kSameSize = 119;
constexpr short kCenter = 120;
constexpr short kUndo = 121;
constexpr short kRedo = 122;
constexpr short kCopyFormat = 123;
} // namespace EditorControl

/// The margins dialog's edits, and the error dialog's texts of the user's and the printer's margins.
namespace MarginControl {
constexpr short kLeft = 301;
constexpr short kTop = 302;
constexpr short kRight = 303;
constexpr short kBottom = 304;
// Top comes before left here, but after it in the edits above. No fixed distance therefore leads
// from an edit to its text: kLeft is 301 and kUserLeft 402, while kTop is 302 and kUserTop 401.
constexpr short kUserTop = 401;
constexpr short kUserLeft = 402;
constexpr short kUserRight = 403;
constexpr short kUserBottom = 404;
constexpr short kPrinterTop = 405;
constexpr short kPrinterLeft = 406;
constexpr short kPrinterRight = 407;
constexpr short kPrinterBottom = 408;
} // namespace MarginControl

namespace EditorMenu {
constexpr int kContext = 10200;
constexpr int kAdd = 10201;
constexpr int kOrder = 10202;
} // namespace EditorMenu

namespace EditorCommand {
// Zero is kept for no command, so real commands start at 1.
constexpr short kNone = 0;
constexpr short kUndo = 1;
constexpr short kRedo = 2;
constexpr short kAddText = 3;
constexpr short kAddDataField = 4;
constexpr short kAddImage = 5;
constexpr short kCopy = 6;
constexpr short kRemove = 7;
constexpr short kBringForward = 8;
constexpr short kSendBackward = 9;
constexpr short kProperties = 10;
} // namespace EditorCommand

/// Entries of this module's texts for the layout designer.
enum class DesignerText {
    // Each value is the entry's index in the string list, so it is written out and the gaps at 8,
    // 9 and 12 must stay. Closing them would make LoadDesignerText fetch other texts.
    Title = 1,
    Zoom = 2,
    AlreadyRunning = 3,
    ConfirmCancel = 4,
    ZoomRefused = 5,
    JobNotOpened = 6,
    JobNotReady = 7,
    OffThePage = 10,
    WarningTitle = 11,
    LabelFieldFor = 13,
    DataFieldFor = 14,
    Text = 15,
    Image = 16,
    RecordChanges = 17,
    CopyFormat = 18,
    EndFormat = 19,
};

/// One of the designer's texts.
const Util::TString& LoadDesignerText(DesignerText text);

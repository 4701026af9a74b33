#include "frm_update.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QPainter>
#include <QProgressBar>
#include <QSvgRenderer>

#include "hand_over.h"
#include "start_up.h"

namespace vex::launcher {

namespace {

// 7440 x 3540 twips at 15 twips per pixel.
constexpr int kWidthPx = 7440 / 15;
constexpr int kHeightPx = 3540 / 15;
constexpr double kOpacity = 220.0 / 255.0;

QString DisplayText(const std::string& text)
{
    // Paragraphs are separated by CR (alone or before LF); Qt breaks lines on LF.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const char* style)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    label->setStyleSheet(QLatin1String(style));
    return label;
}

// The status lines sit on a dark band so that they stay readable over the
// bright part of the artwork.
constexpr const char* kStatusStyle = "color: #ffffff; background: rgba(11, 37, 69, 170); padding-left: 4px;";
constexpr const char* kNoticeStyle = "color: #e8eef5; background: transparent;";

} // namespace

frmUpdate::frmUpdate(LauncherState& state, std::string ownFolder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , state_(state)
    , ownFolder_(std::move(ownFolder))
{
    fileLabel_ = MakeLabel(this, QRect(240, 140, 244, 17), kStatusStyle);
    stepLabel_ = MakeLabel(this, QRect(240, 157, 244, 17), kStatusStyle);
    noticeLabel_ = MakeLabel(this, QRect(12, 214, 472, 18), kNoticeStyle);
    noticeLabel_->setText(QStringLiteral("VEX Software  \u00b7  your flights, kept safe and up to date"));
    progressBar_ = new QProgressBar(this);
    progressBar_->setGeometry(240, 176, 244, 10);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    fileLabel_->hide();
    stepLabel_->hide();
    progressBar_->hide();

    Timer1.setInterval(1000);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, &frmUpdate::Timer1_Timer);
}

void frmUpdate::Form_Load()
{
    setFixedSize(kWidthPx, kHeightPx);
    // In the middle of the screen, so that the messages can open over it
    // before it shows.
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    // Translucent from the first showing on.
    setWindowOpacity(kOpacity);
    setWindowModality(Qt::ApplicationModal);

    QSvgRenderer artwork(QStringLiteral(":/launcher/splash.svg"));
    background_ = QPixmap(kWidthPx, kHeightPx);
    background_.fill(Qt::black);
    QPainter painter(&background_);
    artwork.render(&painter);
}

void frmUpdate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        // After the window's first paint, like the activation of a shown window.
        QTimer::singleShot(0, this, &frmUpdate::Form_Activate);
    }
}

void frmUpdate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void frmUpdate::Form_Activate()
{
    repaint();
    ActivationWork(state_, *this);
    Timer1.start();
}

void frmUpdate::Timer1_Timer()
{
    Timer1.stop();
    exitStatus_ = HandOver(state_, *this, ownFolder_) ? 0 : 1;
    QCoreApplication::exit(exitStatus_);
}

void frmUpdate::Beep() { QApplication::beep(); }

void frmUpdate::Message(MessageIcon icon, const std::string& title, const std::string& text)
{
    QMessageBox::Icon shown = QMessageBox::Information;
    if (icon == MessageIcon::Exclamation)
        shown = QMessageBox::Warning;
    else if (icon == MessageIcon::Critical)
        shown = QMessageBox::Critical;
    QMessageBox box(shown, QString::fromStdString(title), DisplayText(text), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    // A message before the splash shows still opens where the splash
    // stands, in the middle of the screen, not wherever the system puts a
    // lone window.
    if (!isVisible()) {
        if (const QScreen* shownOn = screen()) {
            box.adjustSize();
            box.move(shownOn->availableGeometry().center() - box.rect().center());
        }
    }
    box.exec();
}

void frmUpdate::SetFileLabel(const std::string& text)
{
    fileLabel_->setText(QString::fromStdString(text));
    fileLabel_->repaint();
}

std::string frmUpdate::FileLabel() const { return fileLabel_->text().toStdString(); }

void frmUpdate::SetStepLabel(const std::string& text)
{
    stepLabel_->setText(QString::fromStdString(text));
    stepLabel_->repaint();
}

std::string frmUpdate::StepLabel() const { return stepLabel_->text().toStdString(); }

void frmUpdate::SetProgressValue(int value)
{
    progressBar_->setValue(value);
    progressBar_->repaint();
}

int frmUpdate::ProgressValue() const { return progressBar_->value(); }
int frmUpdate::ProgressMin() const { return progressBar_->minimum(); }
int frmUpdate::ProgressMax() const { return progressBar_->maximum(); }

void frmUpdate::SetProgressControlsVisible(bool visible)
{
    fileLabel_->setVisible(visible);
    stepLabel_->setVisible(visible);
    progressBar_->setVisible(visible);
}

void frmUpdate::SetBusyPointer(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void frmUpdate::ProcessEvents() { QCoreApplication::processEvents(); }

} // namespace vex::launcher

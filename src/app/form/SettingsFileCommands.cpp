// File menu commands that keep the settings: open a settings file (also from
// the recent list or dropped on the window), save them as one.
#include "app/form/ConfigStore.h"
#include "app/form/template.h"
#include "cardmodel/ConflictNotes.h"
#include "cardmodel/OutsideText.h"
#include "cardmodel/SettingsFile.h"
#include "platform/Application.h"
#include "platform/Menus.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>

#include <utility>

namespace {

// The cut to this length is made both when the list is read and when it is written, so a longer
// list in the stored file still gives at most six entries, numbered with one digit each.
constexpr int MaxRecentFiles = 6;
constexpr int StatusWordMs = 8000;
const QString RecentKey = QStringLiteral("RecentSettingsFiles");
const QString FolderKey = QStringLiteral("SettingsFolder");

// A path as a message shows it: a file's name may hold control characters.
QString NativePath(const QString &path)
{
    return ShownOutsideText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// A free function has no tr, so the window's translation context is named by hand. The suffix goes
// in after translation.
QString FileFilter()
{
    return QCoreApplication::translate("TMainForm", "TX-7Q settings (*.%1)")
        .arg(QLatin1String(SettingsFileSuffix));
}

QString StartFolder()
{
    const QString remembered =
        ConfigStore::Load().value_or(QVariantMap()).value(FolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// One local settings file, or nothing.
QString DroppedFile(const QMimeData *data)
{
    // The count is checked before the first address is read. Two files dropped together are
    // refused rather than one of them picked.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return {};
    const QString path = data->urls()[0].toLocalFile();
    // Only the name is judged here, by what follows its last dot and in either case; the content
    // is first read in OpenSettingsFile.
    return QFileInfo(path).suffix().compare(QLatin1String(SettingsFileSuffix),
                                            Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

// Setting the index from code raises no event, so the list's handler is fired by hand; without it
// the drawn jumpers would keep their old state.
void Choose(TComboBox *list, int index)
{
    list->SetItemIndex(index);
    Fire(list->OnChange, list);
}

void Enter(TRadioPanel *panel)
{
    Fire(panel->OnEnter, panel);
}

// The list as the configuration holds it, none where it could not be read.
QStringList RecentFrom(const std::optional<QVariantMap> &values)
{
    return values ? values->value(RecentKey).toStringList().mid(0, MaxRecentFiles) : QStringList();
}

} // namespace

// File1 must already exist, as these commands are inserted into it ahead of its other entries.
void TMainForm::CreateSettingsFileCommands()
{
    OpenSettings1 = MakeMenuItem(this, "OpenSettings1", tr("&Open Settings..."),
                                 [this](TObject *sender) { OpenSettings1Click(sender); });
    OpenSettings1->Action()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveSettingsAs1 = MakeMenuItem(this, "SaveSettingsAs1", tr("Save Settings &As..."),
                                   [this](TObject *sender) { SaveSettingsAs1Click(sender); });
    SaveSettingsAs1->Action()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    RecentSettings1 = MakeMenuItem(this, "RecentSettings1", tr("&Recent Settings"), nullptr);
    // The first entries of the menu; the sheet commands and Exit follow as they were.
    File1->Insert(0, OpenSettings1);
    File1->Insert(1, SaveSettingsAs1);
    File1->Insert(2, RecentSettings1);
    // Filled with the late parts (Need).
    setAcceptDrops(true);
}

QStringList TMainForm::RecentSettingsFiles() const
{
    return RecentFrom(ConfigStore::Load());
}

void TMainForm::NoteRecentListTrouble()
{
    // Once a run: the list is only a convenience.
    if (std::exchange(FRecentListNoted, true))
        return;
    ShowStatusWord(tr("The recent settings list cannot be read or kept in %1.")
                       .arg(NativePath(ConfigStore::FilePath())));
}

void TMainForm::RememberRecent(const QString &path, bool keep)
{
    std::optional<QVariantMap> values = ConfigStore::Load();
    if (!values) {
        NoteRecentListTrouble();
        ShowRecentFiles({});
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFrom(values);
    files.removeAll(absolute);
    if (keep)
        files.prepend(absolute);
    files = files.mid(0, MaxRecentFiles);
    values->insert(RecentKey, files);
    if (keep)
        values->insert(FolderKey, QFileInfo(absolute).absolutePath());
    if (ConfigStore::Save(*values)) {
        ShowRecentFiles(files);
    } else {
        // The menu shows what the configuration still holds.
        NoteRecentListTrouble();
        FillRecentMenu();
    }
}

void TMainForm::FillRecentMenu()
{
    const std::optional<QVariantMap> values = ConfigStore::Load();
    if (!values)
        NoteRecentListTrouble();
    ShowRecentFiles(RecentFrom(values));
}

void TMainForm::ShowRecentFiles(const QStringList &files)
{
    // An item may be the one being chosen: it goes once its click is over.
    while (RecentSettings1->Count() > 0) {
        TMenuItem *old = RecentSettings1->Items(0);
        RecentSettings1->Remove(old);
        old->deleteLater();
    }
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray name = QStringLiteral("RecentFile%1").arg(i + 1).toLatin1();
        // A path's own ampersands are not accelerators.
        const QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(NativePath(files[i])).replace(u'&', QStringLiteral("&&")));
        RecentSettings1->Add(
            MakeMenuItem(this, name.constData(), caption,
                         [this, path = files[i]](TObject *) { OpenRecentSettings(path); }));
    }
    RecentSettings1->Action()->setEnabled(!files.isEmpty());
}

void TMainForm::OpenRecentSettings(const QString &path)
{
    // A file that exists but cannot be read stays in the list, because OpenSettingsFile then
    // returns before it touches the list.
    if (QFileInfo::exists(path)) {
        OpenSettingsFile(path);
        return;
    }
    RememberRecent(path, false);
    ShowStatusWord(tr("%1 is no longer there and has left the recent list.").arg(NativePath(path)));
}

void TMainForm::ShowStatusWord(const QString &text)
{
    // The bar is there only while it has something to say, so the window
    // looks as it always did.
    QStatusBar *bar = statusBar();
    // The property marks a bar that is already connected, so repeated messages do not add a
    // connection each time.
    if (!bar->property("hidesWhenQuiet").toBool()) {
        bar->setProperty("hidesWhenQuiet", true);
        // When the time runs out the bar clears its message and reports an empty one, which hides
        // it.
        connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString &message) {
            if (message.isEmpty())
                bar->hide();
        });
    }
    bar->show();
    bar->showMessage(text, StatusWordMs);
}

QString TMainForm::StatusWord() const
{
    // The bar is looked up because statusBar() would create one just by being asked. isHidden
    // looks at the bar's own state, so a message counts even while the window itself is not shown.
    const auto *bar = findChild<QStatusBar *>();
    return bar && !bar->isHidden() ? bar->currentMessage() : QString();
}

void TMainForm::OpenSettings1Click(TObject *)
{
    if (!Application)
        return;
    QFileDialog dialog(this, tr("Open Settings"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({FileFilter(), tr("All files (*)")});
    dialog.setDirectory(StartFolder());
    if (Application->ExecDialog(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        OpenSettingsFile(path);
}

bool TMainForm::OpenSettingsFile(const QString &path)
{
    // The whole file is read before anything is applied, so a bad one leaves the settings, the
    // caption and the recent list as they were.
    const SettingsFileResult read = ReadSettingsFile(path);
    if (!read.Settings) {
        if (Application)
            Application->MessageBox(tr("The settings file %1 could not be opened; no setting "
                                       "was changed.\n\n%2")
                                        .arg(NativePath(path), read.Error.Text()),
                                    QStringLiteral("Setup"), MB_OK | MB_ICONERROR);
        return false;
    }
    ApplySettings(*read.Settings);
    FSettingsFile = QFileInfo(path).absoluteFilePath();
    SetCaption(tr("%1 - Setup").arg(QFileInfo(path).fileName()));
    RememberRecent(path, true);
    return true;
}

void TMainForm::ApplySettings(const CardSettings &s)
{
    // Each panel is set up as at its first entry, then each list makes the
    // choice the user would; the jumpers, the switch and the notes follow
    // through the lists' own handlers.
    Need(lpOptionPanels);
    Enter(ComProtPanel);
    Choose(COMBox, s.Protocol == jsRight ? 0 : s.Protocol == jsLeft ? 1 : 2);
    Enter(RTSPanel);
    Choose(AutoBox, s.AutoFitted ? 0 : 1);
    Enter(EchoPanel);
    Choose(EchoBox, s.EchoFitted ? 0 : 1);
    Enter(BiasPanel);
    Choose(BiasBox, s.BiasFitted ? 0 : 1);
    Enter(TermPanel);
    Choose(TermBox, s.TermFitted ? 0 : 1);
    Enter(IRQPanel);
    const TIrqRow row = IrqRowShowing(s.IrqA, s.IrqB);
    Choose(IRQBoxA, row.ListA);
    Choose(IRQBoxB, row.ListB);
    // As typed and confirmed with Enter; the edit's change sets the switch.
    BaseEdit->SetText(HexText(s.BaseAddress));
}

void TMainForm::SaveSettingsAs1Click(TObject *)
{
    if (!Application)
        return;
    const CardSettings settings = CurrentSettings();
    if (const auto unsavable = UnsavableSetting(settings)) {
        Application->MessageBox(tr("The settings cannot be saved as they are.\n\n%1\nPress "
                                   "Enter in the base address field to make it one.")
                                    .arg(unsavable->Text()),
                                QStringLiteral("Setup"), MB_OK | MB_ICONERROR);
        return;
    }
    QFileDialog dialog(this, tr("Save Settings As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FileFilter());
    dialog.setDefaultSuffix(QLatin1String(SettingsFileSuffix));
    if (FSettingsFile.isEmpty()) {
        dialog.setDirectory(StartFolder());
        dialog.selectFile(settings.CardName + u'.' + QLatin1String(SettingsFileSuffix));
    } else {
        dialog.selectFile(FSettingsFile);
    }
    if (Application->ExecDialog(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    if (!WriteSettingsFile(path, settings)) {
        Application->MessageBox(tr("The settings could not be written to %1.")
                                    .arg(ShownOutsideText(QDir::toNativeSeparators(path))),
                                QStringLiteral("Setup"), MB_OK | MB_ICONERROR);
        return;
    }
    FSettingsFile = QFileInfo(path).absoluteFilePath();
    SetCaption(tr("%1 - Setup").arg(QFileInfo(path).fileName()));
    RememberRecent(path, true);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    // The path is copied out because the event no longer exists when the queued call runs.
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The box for a bad file must not run inside the drag source's loop.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenSettingsFile(path); }, Qt::QueuedConnection);
}

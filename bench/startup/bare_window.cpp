// The baseline of the start-up pair: the least Qt program that shows what the
// setup program's main window shows at its first frame — a maximised main
// window with a menu bar and the 600 x 437 card picture, centred.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));
    for (const char *title : {"&File", "&Settings", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("E&xit"));
    auto *picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/card.png")));
    window.setCentralWidget(picture);
    window.showMaximized();
    return app.exec();
}

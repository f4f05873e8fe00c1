#include "forms/projektform.h"
#include "platform/qtzeitstellen.h"
#include "recording/tfzeitstellen.h"
#include "scriptedplatform.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// The time stamp dialog's window: the editors show the stamp, the wheel over
// the time editor steps one minute, "&Setzen" closes with the new stamp.
class QtZeitstellenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelAndSetzen()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        recording::TfZeitstellen logic(main, platform, u"20240311093000"_s, u"Start"_s, u"Start einstellen"_s);
        logic.FormCreate();
        platform::QtZeitstellen view(logic);
        QString shownDate;
        QString title;

        QTimer::singleShot(0, &view, [&] {
            auto *t1 = view.findChild<QDateEdit *>(u"t1"_s);
            auto *t2 = view.findChild<QTimeEdit *>(u"t2"_s);
            shownDate = t1->text();
            title = view.windowTitle();
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(t2, &enter);
            const QPointF at(t2->width() / 2.0, t2->height() / 2.0);
            for (int delta : {120, 120, -120}) {
                QWheelEvent wheel(at, t2->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(t2, &wheel);
            }
            QTest::mouseClick(view.findChild<QPushButton *>(u"btOK"_s), Qt::LeftButton);
        });

        QCOMPARE(view.run(), 1);
        QCOMPARE(shownDate, u"11.03.2024"_s);
        QCOMPARE(title, u"Start einstellen"_s);
        QCOMPARE(logic.timestamp(), u"20240311093100"_s);
    }
};

QTEST_MAIN(QtZeitstellenTest)
#include "qtzeitstellen_test.moc"

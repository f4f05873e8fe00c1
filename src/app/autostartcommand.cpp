/*
 * Reports the autostart entry, or brings it to the wanted state through the window's button. The
 * state is read once at the start; a request that is already met returns before the click, and so
 * does a removal when the state cannot be read.
 */
#include "autostartcommand.h"

namespace app {

namespace {

const QString kUnreadable = QStringLiteral("Das Auslesen des Autostart-Status ist gescheitert.\nWomöglich fehlen "
                                           "erforderliche Rechte.");

} // namespace

int runAutostart(CommandSession &session)
{
    const platform::AutostartState state = session.platform().autostart().state();
    const std::optional<bool> on = session.arguments().on;

    // Only AccessFailed leaves the switch, and ends in the refusal below it.
    if (!on) {
        switch (state) {
        case platform::AutostartState::Present:
            return session.done(QStringLiteral("Autostart ist gesetzt: Horalis startet bei der Anmeldung."));
        case platform::AutostartState::Missing:
            return session.done(QStringLiteral("Autostart ist nicht gesetzt."));
        case platform::AutostartState::AccessFailed:
            break;
        }
        return session.refuse(kUnreadable);
    }

    if (*on && state == platform::AutostartState::Present)
        return session.done(QStringLiteral("Autostart war schon gesetzt; nichts geändert."));
    if (!*on && state == platform::AutostartState::Missing)
        return session.done(QStringLiteral("Autostart war nicht gesetzt; nichts geändert."));
    // the button sets an entry it cannot see: removing needs it seen
    if (!*on && state == platform::AutostartState::AccessFailed)
        return session.refuse(kUnreadable);

    // The click takes no direction, so it must be reached only when something has to change: --on
    // with a missing or unreadable entry, --off with a present one. The message follows the
    // outcome the button reports, not the option.
    switch (session.window().btAutostartClick()) {
    case mainwindow::AutoTab::AutostartOutcome::Set:
        return session.done(QStringLiteral("Autostart gesetzt: Horalis startet bei der Anmeldung."));
    case mainwindow::AutoTab::AutostartOutcome::Removed:
        return session.done(QStringLiteral("Autostart entfernt: Horalis startet nicht mehr bei der Anmeldung."));
    case mainwindow::AutoTab::AutostartOutcome::Failed:
        break;
    }
    return session.notDone(QStringLiteral("Der Autostart wurde nicht geändert."));
}

} // namespace app

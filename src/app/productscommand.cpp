/*
 * Prints the products from the data folder's configuration, one per line with tabs between the
 * fields. It reads the configuration itself and loads no project.
 */
#include "productscommand.h"

#include "recording/products.h"
#include "records/configfile.h"

namespace app {

int runProducts(CommandSession &session)
{
    const records::IniFile config = records::openFolderConfig(session.folder());
    // Tested before the list is read, so an unreadable file is reported as a failure and not as
    // having no products.
    if (config.readFailed())
        return session.refuse(QStringLiteral("Die Konfiguration konnte nicht gelesen werden: ") +
                              config.readResult().reason());
    const QList<recording::Product> products = recording::readProducts(config);
    // Having no products counts as success: the command prints a sentence and returns ExitDone.
    if (products.isEmpty())
        return session.done(QStringLiteral("Keine Produkte angelegt."));
    const QChar tab = QLatin1Char('\t');
    for (const recording::Product &product : products) {
        // A product's text lines are joined by " / ", so "a" and "b" print as "a / b" in the last
        // column.
        session.out() << product.name << tab << product.category() << tab << product.price() << tab << product.count()
                      << tab << product.lines().join(QStringLiteral(" / ")) << '\n';
    }
    session.out().flush();
    return ExitDone;
}

} // namespace app

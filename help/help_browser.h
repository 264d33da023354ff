#pragma once

// The page view of the help window: a text browser that reads the pages, their stylesheet
// and their pictures out of the help file, by their qthelp:// addresses.

#include <QTextBrowser>

class QHelpEngineCore;

namespace help {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngineCore& engine_;
};

}  // namespace help

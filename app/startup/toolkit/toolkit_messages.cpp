#include "app/startup/toolkit/toolkit_messages.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "app/startup/session/process_edges.h"

namespace quorlendix {

namespace {

// The toolkit's words when a thread of its own fails, the reason following
// in brackets.
constexpr char kThreadFailed[] = "QThread::start: Thread creation error";

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The toolkit's threads may speak while it starts, as well as its own.
struct Watched {
    std::mutex guard;
    QtMessageHandler toolkitHandler = nullptr;
    bool holding = true;
    std::vector<HeldMessage> held;
};

Watched& Messages()
{
    static Watched watched;
    return watched;
}

// The reason in the brackets that end a message, or the whole message.
std::string ReasonOf(const QString& text)
{
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !text.endsWith(QLatin1Char(')'))) {
        return text.toStdString();
    }
    return text.mid(open + 1, text.size() - open - 2).toStdString();
}

// The first sentence: the toolkit's advice after it (to reinstall the
// program) does not fit a game that was refused its platform's memory.
std::string FirstSentenceOf(const QString& text)
{
    const qsizetype end = text.indexOf(QLatin1Char('.'));
    return (end < 0 ? text : text.left(end + 1)).toStdString();
}

[[noreturn]] void EndWith(const std::string& line)
{
    PrintLine(line);  // standard error is unbuffered: nothing is lost by _Exit
    std::_Exit(EXIT_FAILURE);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        EndWith("quorlendix: the toolkit could not start: " + FirstSentenceOf(text));
    }
    if (text.startsWith(QLatin1String(kThreadFailed))) {
        EndWith(NoThreadLine(ReasonOf(text)));
    }
    Watched& messages = Messages();
    const std::lock_guard<std::mutex> lock(messages.guard);
    if (messages.holding) {
        messages.held.push_back({type, context.file, context.line, context.function, context.category, text});
    } else {
        messages.toolkitHandler(type, context, text);
    }
}

}  // namespace

std::string NoThreadLine(const std::string& reason)
{
    return "quorlendix: no thread could be started (" + reason +
           "); the limits on processes or memory leave the game none";
}

ToolkitMessages::ToolkitMessages()
{
    Messages().toolkitHandler = qInstallMessageHandler(Watch);
}

ToolkitMessages::~ToolkitMessages()
{
    started();
    qInstallMessageHandler(Messages().toolkitHandler);
}

void ToolkitMessages::started()
{
    Watched& messages = Messages();
    const std::lock_guard<std::mutex> lock(messages.guard);
    for (const HeldMessage& message : messages.held) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        messages.toolkitHandler(message.type, context, message.text);
    }
    messages.held.clear();
    messages.holding = false;
}

}  // namespace quorlendix

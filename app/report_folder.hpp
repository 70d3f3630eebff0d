#pragma once
// The outbox on disk, shared by every instance of the app that runs on one
// home. A report is a folder named by the time it was made and its id
// ("001712345678901-<uuid>", so names sort oldest first), written as
// "NAME.partial" and renamed into place once whole (its screenshot the
// same way, inside). "NAME.lock" beside it is the claim of the one
// instance that stores or sends it. Folders are
// 0700 and files 0600: a student's text is private.
//
// Nothing here follows a symbolic link: the outbox may hold entries that
// another program put there, and a report's files are read, sent and
// removed only when they are the plain files and folders the app makes.
// An entry that is not ("NAME.aside" after) is set aside, never sent and
// never emptied; a link is removed as a link.
#include <QByteArray>
#include <QImage>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

namespace Orvanti::app::report_folder {

// The most a report carries: a new report's text or screenshot above these
// is not taken, and a kept one above them is set aside unread.
inline constexpr qint64 max_description_bytes = qint64{1024} * 1024;
inline constexpr qint64 max_screen_bytes = qint64{16} * 1024 * 1024;

// One report as the service gets it.
struct Report {
    QString name;
    QByteArray description;  // UTF-8
    QByteArray png;          // empty: no screenshot
};

// A fresh name: the time now and a new id.
QString new_name();
// The id a service can tell copies of one report by.
QString id_of(const QString& name);
QByteArray encode_png(const QImage& screen);

// Why the outbox folder itself cannot be used (it is a symbolic link, or
// not a folder), or empty; a folder not made yet is fine.
QString folder_fault(const QString& folder);

struct Kept {
    std::unique_ptr<QLockFile> claim;  // null: not kept
    QString why_not;
};
// Writes the report's text into `folder` as a complete report, claimed by
// this instance: quick enough for the UI thread, so that a kill right
// after a send keeps the text.
Kept keep_text(const QString& folder, const QString& name, const QByteArray& description);
// Adds the screenshot to a kept report (off the UI thread); why not, or empty.
QString add_screen(const QString& folder, const QString& name, const QByteArray& png);
// Removes what no instance will finish: partial reports left longer than
// `abandoned_after` (a younger one may be another instance's), sent ones a
// kill left half removed, claims of reports that are gone.
void sweep(const QString& folder, std::chrono::seconds abandoned_after);

// The names of the complete reports, oldest first: the entries whose name
// is a report's, whatever they are; `read` tells.
QStringList waiting(const QString& folder);
// The claim of a complete report, or null when another instance holds it
// or the report is gone.
std::unique_ptr<QLockFile> claim(const QString& folder, const QString& name);

struct Read {
    std::optional<Report> report;  // none: gone, or set aside
    QString set_aside;             // why it was set aside, or empty
};
// Reads a report without blocking on any file (a FIFO is not opened for
// good) and without following a link. A report that is not a folder of
// regular files within the caps is renamed to "NAME.aside" and says why.
// Meant for a worker thread: the files may be large.
Read read(const QString& folder, const QString& name);
// Removes a sent report; why it could not be, or empty.
QString remove(const QString& folder, const QString& name);

}  // namespace Orvanti::app::report_folder

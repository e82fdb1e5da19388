#pragma once
// The per-hotel picture download: the server lists the hotel's pictures by name, and every
// listed picture is fetched twice, full and thumbnail, one file at a time, while the busy
// mask counts them ("Assets Downloading 3/120").
//
//   list request      GET "pos_url" + "/pos/posSource/findPicResource.do?hotelCode=" + code
//   full picture      GET "pos_assets_url" + "/" + code + "/" + name
//   thumbnail         GET "pos_assets_url" + "/" + code + "/middlePic/" + name
//
// The pictures are written into a fresh folder beside the local picture folder, which takes
// its place only when the queue is done: until then, and after a failed or unreadable list,
// the pictures of the last update stay in use. A picture that fails keeps its earlier copy.
// A name that is not a plain file name is skipped without a request but still counted, and
// the number skipped is logged.
#include <QString>
#include <deque>

namespace orvalen::app {

// One file of a run: a picture's name, and whether the thumbnail is meant.
struct PictureEntry {
    QString name;
    bool middle = false;
};

class AppUpdateManager2 {
public:
    AppUpdateManager2() = delete;

    static inline const QString LIST_PATH = QStringLiteral("/pos/posSource/findPicResource.do?hotelCode=");
    static inline const QString THUMB_FOLDER = QStringLiteral("middlePic");

    using Entry = PictureEntry;

    static void updateAssetsManual(const QString& hotelCode);

    static QString hotelCode() { return _hotelCode; }
    static int count() { return _count; }
    static int totalCount() { return _totalCount; }
    static bool running() { return _running; }

    // Stops a run under way and forgets its state (tests).
    static void resetForTests();

private:
    static void onListLoaded(const QByteArray& body);
    static void listFailed();
    static void startChain();
    static void next();
    static void onPicture(const QByteArray& bytes);
    static void onPictureFailed();
    static void keepEarlierCopy();
    static void finish();

    static inline QString _hotelCode;
    static inline std::deque<Entry> _queue;
    static inline Entry _current;
    static inline int _count = 0;
    static inline int _totalCount = 0;
    static inline int _skipped = 0;
    static inline int _failed = 0;
    static inline bool _running = false;
};

} // namespace orvalen::app

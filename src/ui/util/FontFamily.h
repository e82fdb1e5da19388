/*
 * Holds font family names as shared constants, so that screens spell them alike; it neither loads
 * a font nor checks that one is installed.
 */
#pragma once
// Family names of the Chinese fonts a screen may ask for.
#include <QString>

namespace pexo::util {

class FontFamily {
public:
    FontFamily() = delete;

    // The values are the names a font lookup matches, so spaces, hyphens and underscores in them
    // count. Qt substitutes another font when a family is not installed, so a misspelt name shows
    // up as a different look, not as an error.
    static inline const QString STHEITI = QStringLiteral("STHeiti");
    static inline const QString STKAITI = QStringLiteral("STKaiti");
    static inline const QString STSONG = QStringLiteral("STSong");
    static inline const QString STFANGSONG = QStringLiteral("STFangsong");
    static inline const QString LIHEI_PRO_MEDIUM = QStringLiteral("LiHei Pro Medium");
    static inline const QString LISONG_PRO_LIGHT = QStringLiteral("LiSong Pro Light");
    static inline const QString BIAUKAI = QStringLiteral("BiauKai");
    static inline const QString APPLE_LIGOTHIC_MEDIUM = QStringLiteral("Apple LiGothic Medium");
    static inline const QString APPLE_LISUNG_LIGHT = QStringLiteral("Apple LiSung Light");
    // PMingLiU has proportional Latin letters, MingLiU fixed-width ones; they are separate
    // families. SimSun and NSimSun below are split the same way.
    static inline const QString PMINGLIU = QStringLiteral("PMingLiU");
    static inline const QString MINGLIU = QStringLiteral("MingLiU");
    static inline const QString DFKAI_SB = QStringLiteral("DFKai-SB");
    static inline const QString SIMHEI = QStringLiteral("SimHei");
    static inline const QString SIMSUN = QStringLiteral("SimSun");
    static inline const QString NSIMSUN = QStringLiteral("NSimSun");
    static inline const QString FANGSONG = QStringLiteral("FangSong");
    static inline const QString KAITI = QStringLiteral("KaiTi");
    // The two GB2312 names are families of their own; a system may have them without FangSong and
    // KaiTi, or the reverse.
    static inline const QString FANGSONG_GB2312 = QStringLiteral("FangSong_GB2312");
    static inline const QString KAITI_GB2312 = QStringLiteral("KaiTi_GB2312");
    // JhengHei is drawn for Traditional Chinese, YaHei for Simplified.
    static inline const QString MICROSOFT_JHENGHEI = QStringLiteral("Microsoft JhengHei");
    static inline const QString MICROSOFT_YAHEI = QStringLiteral("Microsoft YaHei");
    static inline const QString LISU = QStringLiteral("LiSu");
    static inline const QString YOUYUAN = QStringLiteral("YouYuan");
    static inline const QString STXIHEI = QStringLiteral("STXihei");
    static inline const QString STZHONGSONG = QStringLiteral("STZhongsong");
    static inline const QString FZSHUTI = QStringLiteral("FZShuTi");
    static inline const QString FZYAOTI = QStringLiteral("FZYaoti");
    static inline const QString STCAIYUN = QStringLiteral("STCaiyun");
    static inline const QString STHUPO = QStringLiteral("STHupo");
    static inline const QString STLITI = QStringLiteral("STLiti");
    static inline const QString STXINGKAI = QStringLiteral("STXingkai");
    static inline const QString STXINWEI = QStringLiteral("STXinwei");
};

} // namespace pexo::util

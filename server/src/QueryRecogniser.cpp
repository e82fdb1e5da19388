/*
 * Turns a query text into one of two typed requests, or refuses it with a reason. The text is
 * split into tokens, a small recursive descent parser sorts the conditions into plain ones and OR
 * groups, and recognise then uses up the conditions it knows. A condition left over means refusal,
 * so the caller's own statement can't silently answer a narrower question than it handles.
 */
#include "QueryRecogniser.h"

#include <QList>

namespace catering {

namespace {

// Words are lowered so that keywords, tables and columns match in any case; quoted text keeps its
// case because it is data.
struct Token {
    enum Kind { Word, Number, Text, Symbol, End } kind = End;
    QString text;  // a word in lower case; a text literal unquoted
};

// Splits the statement; false on a character that has no place in the forms we accept.
bool tokenize(const QString& sql, QList<Token>& out)
{
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            // A dot is part of the word, so `m.sta` arrives as one token and the parser strips the
            // prefix later.
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_') || sql.at(j) == QLatin1Char('.')))
                ++j;
            out.append(Token{Token::Word, sql.mid(i, j - i).toLower()});
            // Every branch moves `i` forward or returns, which is what ends the outer loop.
            i = j;
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1).isDigit())) {
            // A minus counts only when a digit follows directly; alone it is refused, so
            // arithmetic and `--` comments never get through. The number stays as written and
            // isn't converted.
            int j = i + 1;
            while (j < n && (sql.at(j).isDigit() || sql.at(j) == QLatin1Char('.')))
                ++j;
            out.append(Token{Token::Number, sql.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            QString text;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the text: 'O''Neil' becomes
                    // O'Neil. A single quote ends the literal.
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                text += sql.at(j++);
            }
            if (!closed)
                return false;
            out.append(Token{Token::Text, text});
            i = j;
        } else {
            // Pairs are tried before single characters; otherwise `<>` would split into `<` and
            // `>` and no comparison would match it.
            static const QStringList two = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral(">="), QStringLiteral("<=")};
            const QString pair = sql.mid(i, 2);
            if (two.contains(pair)) {
                out.append(Token{Token::Symbol, pair});
                i += 2;
            } else if (QStringLiteral("=<>(),;").contains(c)) {
                out.append(Token{Token::Symbol, QString(c)});
                ++i;
            } else {
                return false;
            }
        }
    }
    // The closing End token lets the parser look at the current token without a bounds check, even
    // for an empty statement.
    out.append(Token{Token::End, {}});
    return true;
}

// One condition of the WHERE clause.
struct Condition {
    QString column;   // without a table prefix
    QString op;       // "=", "<>", "like", "is null", "is not null", "contains" (instr(...) > 0)
    QString value;    // literal text (numbers as written)
};

// Reads the tokens once from left to right, without backtracking. The word and symbol helpers
// consume a token only when it matches, so a failed try leaves the position for the next
// alternative. The results are meaningful only after parse returned true; `error` is set
// otherwise.
class Parser {
public:
    explicit Parser(const QList<Token>& t) : _t(t) {}

    QString error;
    QStringList columns;
    QString table;
    QList<Condition> ands;
    QList<QList<Condition>> ors;  // parenthesised groups joined by OR

    bool parse()
    {
        if (!word(QStringLiteral("select")))
            return fail(QStringLiteral("not a select"));
        do {
            if (peek().kind != Token::Word)
                return fail(QStringLiteral("expected a column"));
            // Only plain column names pass: `*`, a function call or an alias fails here or at the
            // FROM check.
            columns << strip(next().text);
        } while (symbol(QStringLiteral(",")));
        if (!word(QStringLiteral("from")) || peek().kind != Token::Word)
            return fail(QStringLiteral("expected FROM and a table"));
        table = strip(next().text);
        // Accepts conditions joined by AND, where each is either a bare condition or a
        // parenthesised OR group. A bare OR outside parentheses isn't consumed and ends as
        // unexpected text, so AND and OR can't mix without brackets. `a = 1 AND (b = 2 OR b IS
        // NULL)` gives one entry in `ands` and one group of two in `ors`.
        if (word(QStringLiteral("where"))) {
            do {
                if (symbol(QStringLiteral("("))) {
                    QList<Condition> group;
                    do {
                        Condition c;
                        if (!condition(c))
                            return false;
                        group << c;
                    } while (word(QStringLiteral("or")));
                    if (!symbol(QStringLiteral(")")))
                        return fail(QStringLiteral("expected )"));
                    // A group holding a single condition also lands in `ors`, not in `ands`.
                    ors << group;
                } else {
                    Condition c;
                    if (!condition(c))
                        return false;
                    ands << c;
                }
            } while (word(QStringLiteral("and")));
        }
        // The order is checked for form and then dropped; nothing of it reaches the result.
        if (word(QStringLiteral("order"))) {
            if (!word(QStringLiteral("by")))
                return fail(QStringLiteral("expected BY"));
            do {
                if (peek().kind != Token::Word)
                    return fail(QStringLiteral("expected an order column"));
                next();
                // The direction is optional, so the result of the second try is ignored on
                // purpose.
                if (!word(QStringLiteral("asc")))
                    word(QStringLiteral("desc"));
            } while (symbol(QStringLiteral(",")));
        }
        symbol(QStringLiteral(";"));
        // Refuses whatever follows the accepted form, such as a second statement after the
        // semicolon, or LIMIT and UNION.
        if (peek().kind != Token::End)
            return fail(QStringLiteral("unexpected text after the query"));
        return true;
    }

private:
    static QString strip(const QString& name)
    {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? name : name.mid(dot + 1);
    }
    const Token& peek() const { return _t.at(_i); }
    // Stays on the End token once it is reached, so `_i` never runs past the list.
    const Token& next() { return _t.at(_i < _t.size() - 1 ? _i++ : _i); }
    // `w` must be given in lower case, as the tokens are.
    bool word(const QString& w)
    {
        if (peek().kind == Token::Word && peek().text == w) {
            ++_i;
            return true;
        }
        return false;
    }
    bool symbol(const QString& s)
    {
        if (peek().kind == Token::Symbol && peek().text == s) {
            ++_i;
            return true;
        }
        return false;
    }
    // Returns false so that a caller can record the reason and leave in one statement.
    bool fail(const QString& why)
    {
        error = why;
        return false;
    }
    bool literal(QString& out)
    {
        if (peek().kind == Token::Text || peek().kind == Token::Number) {
            out = next().text;
            return true;
        }
        return fail(QStringLiteral("expected a value"));
    }
    // Fills `c` from one comparison of a column with a literal. A column on the right side is
    // refused, because a value must be a quoted text or a number.
    bool condition(Condition& c)
    {
        if (word(QStringLiteral("instr")) || word(QStringLiteral("locate"))) {
            // instr(column, 'x') > 0
            if (!symbol(QStringLiteral("(")) || peek().kind != Token::Word)
                return fail(QStringLiteral("expected instr(column, text)"));
            c.column = strip(next().text);
            if (!symbol(QStringLiteral(",")) || !literal(c.value) || !symbol(QStringLiteral(")")) || !symbol(QStringLiteral(">")))
                return fail(QStringLiteral("expected instr(column, text) > 0"));
            QString zero;
            // Compares the text as written, so `0` passes while `0.0` doesn't.
            if (!literal(zero) || zero != QLatin1String("0"))
                return fail(QStringLiteral("expected instr(...) > 0"));
            c.op = QStringLiteral("contains");
            return true;
        }
        if (peek().kind != Token::Word)
            return fail(QStringLiteral("expected a column"));
        c.column = strip(next().text);
        if (word(QStringLiteral("is"))) {
            const bool negated = word(QStringLiteral("not"));
            if (!word(QStringLiteral("null")))
                return fail(QStringLiteral("expected NULL"));
            c.op = negated ? QStringLiteral("is not null") : QStringLiteral("is null");
            return true;
        }
        if (word(QStringLiteral("like"))) {
            c.op = QStringLiteral("like");
            return literal(c.value);
        }
        // `!=` is stored as `<>`, which leaves later checks one spelling to test. The tokens `>=`
        // and `<=` are known to the tokenizer but end in the refusal below.
        for (const char* op : {"=", "<>", "!="}) {
            if (symbol(QString::fromLatin1(op))) {
                c.op = QString::fromLatin1(op) == QLatin1String("!=") ? QStringLiteral("<>") : QString::fromLatin1(op);
                return literal(c.value);
            }
        }
        return fail(QStringLiteral("unsupported comparison on %1").arg(c.column));
    }

    // A reference, so the token list must outlive the parser.
    const QList<Token>& _t;
    int _i = 0;
};

// Takes the one equality on `column` out of `conds`.
std::optional<QString> takeEquals(QList<Condition>& conds, const QString& column)
{
    // Only the first match is removed. With `hotel_id = 1 AND hotel_id = 2` the second stays in
    // the list, and the checks for leftovers then refuse the query.
    for (qsizetype i = 0; i < conds.size(); ++i)
        if (conds[i].column == column && conds[i].op == QLatin1String("=")) {
            const QString v = conds[i].value;
            conds.removeAt(i);
            return v;
        }
    return std::nullopt;
}

} // namespace

std::optional<QueryRecogniser::Query> QueryRecogniser::recognise(const QString& sql, QString* why)
{
    auto refuse = [&](const QString& reason) -> std::optional<Query> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Bounds the work before any of the text is scanned.
    if (sql.size() > 4000)
        return refuse(QStringLiteral("query too long"));
    QList<Token> tokens;
    if (!tokenize(sql, tokens))
        return refuse(QStringLiteral("unexpected character"));
    Parser p(tokens);
    if (!p.parse())
        return refuse(p.error);

    // Only the AND conditions are searched: a hotel named inside an OR group doesn't restrict the
    // query and so doesn't count.
    QList<Condition> conds = p.ands;
    const auto group = takeEquals(conds, QStringLiteral("hotel_group_id"));
    const auto hotel = takeEquals(conds, QStringLiteral("hotel_id"));
    if (!group || !hotel)
        return refuse(QStringLiteral("the query must name the hotel group and hotel"));

    // The column list must match exactly, in number and order, because the caller gets no list of
    // columns back.
    if (p.table == QLatin1String("pos_master") && p.columns == QStringList{QStringLiteral("sta")}) {
        const auto accnt = takeEquals(conds, QStringLiteral("accnt"));
        if (!accnt || !conds.isEmpty() || !p.ors.isEmpty())
            return refuse(QStringLiteral("a bill query names exactly one account"));
        return Query(BillState{*group, *hotel, *accnt});
    }

    if (p.table == QLatin1String("pos_statical_coding") && p.columns == QStringList{QStringLiteral("code"), QStringLiteral("descript")}) {
        StatisticsCodes q{*group, *hotel, std::nullopt};
        // The halt condition may be missing, and `<> 'T'` and `= 'F'` are taken as equal. It is
        // checked but not passed on, and the letter's case matters.
        for (const Condition& c : conds) {
            const bool notHalted = c.column == QLatin1String("is_halt") &&
                                   ((c.op == QLatin1String("<>") && c.value == QLatin1String("T")) ||
                                    (c.op == QLatin1String("=") && c.value == QLatin1String("F")));
            if (!notHalted)
                return refuse(QStringLiteral("unexpected condition on %1").arg(c.column));
        }
        if (p.ors.size() > 1)
            return refuse(QStringLiteral("one outlet group expected"));
        // Without a group, value(0) gives an empty list, the loop is skipped and `pccode` stays
        // unset.
        for (const Condition& c : p.ors.value(0)) {
            if (c.column != QLatin1String("pccodes"))
                return refuse(QStringLiteral("unexpected condition on %1").arg(c.column));
            if (c.op == QLatin1String("like")) {
                QString v = c.value;
                // The length test refuses a lone `%`, which both starts and ends with the sign.
                if (!v.startsWith(QLatin1Char('%')) || !v.endsWith(QLatin1Char('%')) || v.size() < 2)
                    return refuse(QStringLiteral("the outlet pattern must be %code%"));
                // '%A01%' has five characters, so three are taken from position 1: A01.
                v = v.mid(1, v.size() - 2);
                // In LIKE, `%` and `_` match other characters, so the remainder would be a pattern
                // and not one code.
                if (v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_')))
                    return refuse(QStringLiteral("wildcards inside the outlet code"));
                q.pccode = v;
            } else if (c.op == QLatin1String("contains")) {
                // instr looks for its text literally, so no wildcard check is needed here.
                q.pccode = c.value;
            } else if (!((c.op == QLatin1String("=") && c.value.isEmpty()) || c.op == QLatin1String("is null"))) {
                // An empty or null outlet list is accepted as part of the known form and adds no
                // value to the result.
                return refuse(QStringLiteral("unexpected outlet condition"));
            }
        }
        return Query(q);
    }
    return refuse(QStringLiteral("unknown query form"));
}

} // namespace catering

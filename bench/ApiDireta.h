#pragma once

// One prepared statement through the client library's own interface, with nothing of ours in
// between: the yardstick the database layer's benchmarks compare against.
#include "shell/db/AmbienteFirebird.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>
#include <vector>

// One of our statements for the client library: its ":PNome" markers as "?", and the name at
// each position, so that the anchor runs the very text the program runs.
struct TextoPosicional
{
    QByteArray sql;
    QStringList nomes;
};

inline TextoPosicional semNomes(const QString &sql)
{
    static const QRegularExpression marcador(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    TextoPosicional t;
    QString texto;
    qsizetype fim = 0;
    for (auto it = marcador.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        texto += sql.mid(fim, m.capturedStart() - fim) + QLatin1Char('?');
        t.nomes << m.captured(1).toUpper();
        fim = m.capturedEnd();
    }
    t.sql = (texto + sql.mid(fim)).toUtf8();
    return t;
}

class ComandoApiDireta
{
public:
    // A server's password in `senha` when the database is "host:path".
    ComandoApiDireta(const QByteArray &banco, const char *sql, const QByteArray &senha = {})
        : m_status(mestre()->getStatus()), m_st(m_status)
    {
        using namespace Firebird;
        IUtil *util = mestre()->getUtilInterface();
        IXpbBuilder *dpb = util->getXpbBuilder(&m_st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&m_st, isc_dpb_user_name, "SYSDBA");
        if (!senha.isEmpty())
            dpb->insertString(&m_st, isc_dpb_password, senha.constData());
        dpb->insertString(&m_st, isc_dpb_lc_ctype, "UTF8");
        m_att = mestre()->getDispatcher()->attachDatabase(&m_st, banco.constData(),
                                                          dpb->getBufferLength(&m_st), dpb->getBuffer(&m_st));
        dpb->dispose();
        m_tpb = util->getXpbBuilder(&m_st, IXpbBuilder::TPB, nullptr, 0);
        m_tpb->insertTag(&m_st, isc_tpb_read_committed);
        m_tpb->insertTag(&m_st, isc_tpb_rec_version);
        m_tpb->insertTag(&m_st, isc_tpb_write);
        m_tpb->insertTag(&m_st, isc_tpb_wait);
        Firebird::ITransaction *tra = iniciar();
        m_stmt = m_att->prepare(&m_st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        tra->commit(&m_st);
        m_meta = m_stmt->getInputMetadata(&m_st);
        m_buf.assign(m_meta->getMessageLength(&m_st), 0);
        // A procedure's outputs come back as a caller of ours receives them.
        m_metaSaida = m_stmt->getOutputMetadata(&m_st);
        if (m_metaSaida->getCount(&m_st) == 0) {
            m_metaSaida->release();
            m_metaSaida = nullptr;
        } else {
            m_bufSaida.assign(m_metaSaida->getMessageLength(&m_st), 0);
        }
    }

    ~ComandoApiDireta()
    {
        m_meta->release();
        if (m_metaSaida)
            m_metaSaida->release();
        m_stmt->free(&m_st);
        m_tpb->dispose();
        m_att->detach(&m_st);
        m_status->dispose();
    }

    Firebird::ITransaction *iniciar()
    {
        return m_att->startTransaction(&m_st, m_tpb->getBufferLength(&m_st), m_tpb->getBuffer(&m_st));
    }
    void executar(Firebird::ITransaction *tra)
    {
        m_stmt->execute(&m_st, tra, m_meta, m_buf.data(), m_metaSaida,
                        m_metaSaida ? m_bufSaida.data() : nullptr);
    }
    // A query's rows fetched to the end; how many there were.
    int consultar(Firebird::ITransaction *tra)
    {
        Firebird::IResultSet *rs = m_stmt->openCursor(&m_st, tra, m_meta, m_buf.data(), m_metaSaida, 0);
        int n = 0;
        while (rs->fetchNext(&m_st, m_bufSaida.data()) == Firebird::IStatus::RESULT_OK)
            ++n;
        rs->close(&m_st);
        return n;
    }
    void confirmar(Firebird::ITransaction *tra) { tra->commit(&m_st); }
    void desfazer(Firebird::ITransaction *tra) { tra->rollback(&m_st); }

    void texto(unsigned i, const char *s)
    {
        unsigned char *p = campo(i);
        const auto len = static_cast<unsigned short>(std::strlen(s));
        std::memcpy(p, &len, 2);
        std::memcpy(p + 2, s, len);
    }
    void inteiro64(unsigned i, ISC_INT64 v) { *reinterpret_cast<ISC_INT64 *>(campo(i)) = v; }
    void real(unsigned i, double v) { *reinterpret_cast<double *>(campo(i)) = v; }
    void data(unsigned i, unsigned ano, unsigned mes, unsigned dia)
    {
        *reinterpret_cast<ISC_DATE *>(campo(i)) = mestre()->getUtilInterface()->encodeDate(ano, mes, dia);
    }

    // The same values by the markers' names of a `semNomes` text: every position of that name.
    void texto(const QStringList &nomes, const char *nome, const char *s)
    {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes.at(i) == QLatin1String(nome))
                texto(unsigned(i), s);
    }
    void data(const QStringList &nomes, const char *nome, const QDate &d)
    {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes.at(i) == QLatin1String(nome))
                data(unsigned(i), unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
    }
    void inteiro64(const QStringList &nomes, const char *nome, ISC_INT64 v)
    {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes.at(i) == QLatin1String(nome))
                inteiro64(unsigned(i), v);
    }

private:
    static Firebird::IMaster *mestre()
    {
        db::prepararAmbienteFirebird();
        return Firebird::fb_get_master_interface();
    }
    // The value's place in the message, marked not null.
    unsigned char *campo(unsigned i)
    {
        *reinterpret_cast<short *>(m_buf.data() + m_meta->getNullOffset(&m_st, i)) = 0;
        return m_buf.data() + m_meta->getOffset(&m_st, i);
    }

    Firebird::IStatus *m_status;
    Firebird::ThrowStatusWrapper m_st;
    Firebird::IAttachment *m_att = nullptr;
    Firebird::IXpbBuilder *m_tpb = nullptr;
    Firebird::IStatement *m_stmt = nullptr;
    Firebird::IMessageMetadata *m_meta = nullptr;
    Firebird::IMessageMetadata *m_metaSaida = nullptr;
    std::vector<unsigned char> m_buf, m_bufSaida;
};

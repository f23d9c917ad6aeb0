#pragma once

// One prepared statement through the client library's own interface, with nothing of ours in
// between: the yardstick the database layer's benchmarks compare against.
#include "shell/db/AmbienteFirebird.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>

#include <cstring>
#include <vector>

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

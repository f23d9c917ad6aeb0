#pragma once

// The work a connection of ours recorded (db::gravaPassos) run again through the client
// library alone, on an equal copy of the database: the yardstick of a whole piece of work, so that
// ours over it is what the layer and the program's own steps cost beyond the statements. Each text
// is prepared once, on its first run; the values go as text for the engine to convert (a blob as
// a blob); the explicit transaction's statements run in one transaction, a read outside it in a
// kept read-only one, any other write in a transaction of its own.
#include "shell/db/AmbienteFirebird.h"
#include "shell/db/Medidas.h"
#include "shell/db/Valor.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

class RepeticaoApiDireta
{
public:
    // A server's password in `senha` when the database is "host:path".
    RepeticaoApiDireta(const QByteArray &banco, const QByteArray &senha)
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
        for (bool leitura : {false, true}) {
            IXpbBuilder *tpb = util->getXpbBuilder(&m_st, IXpbBuilder::TPB, nullptr, 0);
            tpb->insertTag(&m_st, isc_tpb_read_committed);
            tpb->insertTag(&m_st, isc_tpb_rec_version);
            tpb->insertTag(&m_st, leitura ? isc_tpb_read : isc_tpb_write);
            tpb->insertTag(&m_st, leitura ? isc_tpb_nowait : isc_tpb_wait);
            (leitura ? m_tpbLeitura : m_tpb) = tpb;
        }
    }

    ~RepeticaoApiDireta()
    {
        for (auto &[sql, p] : m_preparados) {
            p.entrada->release();
            p.saida->release();
            p.stmt->free(&m_st);
        }
        if (m_tra)
            m_tra->rollback(&m_st);
        if (m_leitura)
            m_leitura->commit(&m_st);
        m_tpb->dispose();
        m_tpbLeitura->dispose();
        m_att->detach(&m_st);
        m_status->dispose();
    }
    RepeticaoApiDireta(const RepeticaoApiDireta &) = delete;
    RepeticaoApiDireta &operator=(const RepeticaoApiDireta &) = delete;

    void executa(const std::vector<db::PassoGravado> &passos)
    {
        using Tipo = db::PassoGravado::Tipo;
        for (const db::PassoGravado &p : passos) {
            if (p.tipo != Tipo::Comando) {
                if (m_tra) {
                    ++m_idas;
                    if (p.tipo == Tipo::Confirmacao)
                        m_tra->commit(&m_st);
                    else
                        m_tra->rollback(&m_st);
                    m_tra = nullptr;
                }
                continue;
            }
            Firebird::ITransaction *tra = nullptr;
            bool propria = false;
            if (p.naTransacao) {
                if (!m_tra)
                    m_tra = inicia(m_tpb);
                tra = m_tra;
            } else if (p.consulta) {
                if (!m_leitura)
                    m_leitura = inicia(m_tpbLeitura);
                tra = m_leitura;
            } else {
                tra = inicia(m_tpb);
                propria = true;
            }
            roda(p, tra);
            if (propria) {
                ++m_idas;
                tra->commit(&m_st);
            }
        }
    }

    // The explicit transaction left open by the work replayed, rolled back.
    void desfaz()
    {
        if (m_tra) {
            ++m_idas;
            m_tra->rollback(&m_st);
            m_tra = nullptr;
        }
    }

    // Counted as the layer counts its own (db::idasEVoltas).
    std::uint64_t idas() const { return m_idas; }

private:
    struct Preparado
    {
        Firebird::IStatement *stmt = nullptr;
        Firebird::IMessageMetadata *entrada = nullptr, *saida = nullptr;
        std::vector<unsigned> tipos; // each input's own type, as the statement has it
        std::vector<unsigned char> buf, bufSaida;
    };

    static constexpr unsigned kTexto = 4000;

    static Firebird::IMaster *mestre()
    {
        db::prepararAmbienteFirebird();
        return Firebird::fb_get_master_interface();
    }

    Firebird::ITransaction *inicia(Firebird::IXpbBuilder *tpb)
    {
        ++m_idas;
        return m_att->startTransaction(&m_st, tpb->getBufferLength(&m_st), tpb->getBuffer(&m_st));
    }

    Preparado &preparado(const QByteArray &sql, Firebird::ITransaction *tra)
    {
        auto it = m_preparados.find(sql);
        if (it != m_preparados.end())
            return it->second;
        Preparado p;
        p.stmt = m_att->prepare(&m_st, tra, 0, sql.constData(), 3,
                                Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata *original = p.stmt->getInputMetadata(&m_st);
        const unsigned n = original->getCount(&m_st);
        Firebird::IMetadataBuilder *b = original->getBuilder(&m_st);
        for (unsigned i = 0; i < n; ++i) {
            p.tipos.push_back(original->getType(&m_st, i) & ~1u);
            if (p.tipos.back() == SQL_BLOB) {
                b->setType(&m_st, i, SQL_BLOB + 1);
            } else {
                b->setType(&m_st, i, SQL_VARYING + 1);
                b->setLength(&m_st, i, kTexto);
                b->setCharSet(&m_st, i, 4); // UTF8
            }
        }
        p.entrada = b->getMetadata(&m_st);
        b->release();
        original->release();
        p.saida = p.stmt->getOutputMetadata(&m_st);
        p.buf.assign(p.entrada->getMessageLength(&m_st), 0);
        p.bufSaida.assign(p.saida->getMessageLength(&m_st), 0);
        return m_preparados.emplace(sql, std::move(p)).first->second;
    }

    // The value as the engine reads it in a text: dates as ISO, a date typed as the clerk types it
    // ("dd/MM/yyyy") read as the layer reads it.
    static QByteArray texto(const db::Valor &v, unsigned tipo)
    {
        if (tipo == SQL_TYPE_DATE)
            if (const auto *s = std::get_if<QString>(&v)) {
                QDate d = QDate::fromString(s->trimmed(), QStringLiteral("dd/MM/yyyy"));
                return (d.isValid() ? d : QDate::fromString(s->trimmed(), Qt::ISODate))
                    .toString(Qt::ISODate)
                    .toUtf8();
            }
        if (const auto *b = std::get_if<bool>(&v))
            return tipo == SQL_BOOLEAN ? QByteArray(*b ? "TRUE" : "FALSE") : QByteArray(*b ? "1" : "0");
        if (const auto *d = std::get_if<QDate>(&v))
            return d->toString(Qt::ISODate).toUtf8();
        if (const auto *t = std::get_if<QTime>(&v))
            return t->toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8();
        if (const auto *t = std::get_if<QDateTime>(&v))
            return t->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        if (const auto *x = std::get_if<double>(&v))
            return QByteArray::number(*x, 'g', 17);
        if (const auto *x = std::get_if<QByteArray>(&v))
            return *x;
        return db::paraTexto(v).toUtf8();
    }

    void roda(const db::PassoGravado &passo, Firebird::ITransaction *tra)
    {
        Preparado &p = preparado(passo.sql, tra);
        if (passo.valores.size() != p.tipos.size())
            throw std::runtime_error("parâmetros gravados não batem com o comando: " +
                                     passo.sql.toStdString());
        for (unsigned i = 0; i < p.tipos.size(); ++i) {
            unsigned char *campo = p.buf.data() + p.entrada->getOffset(&m_st, i);
            short *nulo = reinterpret_cast<short *>(p.buf.data() + p.entrada->getNullOffset(&m_st, i));
            const db::Valor &v = passo.valores[i];
            *nulo = db::ehNulo(v) ? -1 : 0;
            if (db::ehNulo(v))
                continue;
            const QByteArray t = texto(v, p.tipos[i]);
            if (p.tipos[i] == SQL_BLOB) {
                m_idas += 2;
                Firebird::IBlob *blob =
                    m_att->createBlob(&m_st, tra, reinterpret_cast<ISC_QUAD *>(campo), 0, nullptr);
                blob->putSegment(&m_st, unsigned(t.size()), t.constData());
                blob->close(&m_st);
                continue;
            }
            const auto len = static_cast<unsigned short>(std::min<qsizetype>(t.size(), kTexto));
            std::memcpy(campo, &len, 2);
            std::memcpy(campo + 2, t.constData(), len);
        }
        ++m_idas;
        if (passo.consulta) {
            Firebird::IResultSet *rs = p.stmt->openCursor(&m_st, tra, p.entrada, p.buf.data(), p.saida, 0);
            while (rs->fetchNext(&m_st, p.bufSaida.data()) == Firebird::IStatus::RESULT_OK) {
            }
            rs->close(&m_st);
        } else {
            const bool temSaida = p.saida->getCount(&m_st) > 0;
            p.stmt->execute(&m_st, tra, p.entrada, p.buf.data(), temSaida ? p.saida : nullptr,
                            temSaida ? p.bufSaida.data() : nullptr);
        }
    }

    Firebird::IStatus *m_status;
    Firebird::ThrowStatusWrapper m_st;
    Firebird::IAttachment *m_att = nullptr;
    Firebird::IXpbBuilder *m_tpb = nullptr, *m_tpbLeitura = nullptr;
    Firebird::ITransaction *m_tra = nullptr, *m_leitura = nullptr;
    std::map<QByteArray, Preparado> m_preparados;
    std::uint64_t m_idas = 0;
};

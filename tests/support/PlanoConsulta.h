#pragma once

#include "shell/db/Conexao.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QRegularExpression>
#include <QString>

namespace teste {

// The engine's plan of a statement ("PLAN (CLIENTE ORDER CLIENTE_NOME)"), prepared through the
// client library on an attachment of its own; the ":PNome" markers become plain parameters.
inline QString planoConsulta(const db::Conexao::Parametros &banco, const QString &sql)
{
    using namespace Firebird;
    static const QRegularExpression marcador(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    const QByteArray texto = QString(sql).replace(marcador, QStringLiteral("?")).toUtf8();
    IMaster *mestre = fb_get_master_interface();
    ThrowStatusWrapper st(mestre->getStatus());
    IXpbBuilder *dpb = mestre->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name,
                      banco.usuario.isEmpty() ? "SYSDBA" : banco.usuario.toUtf8().constData());
    if (!banco.senha.isEmpty())
        dpb->insertString(&st, isc_dpb_password, banco.senha.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    QString plano;
    IAttachment *att = nullptr;
    ITransaction *tra = nullptr;
    try {
        att = mestre->getDispatcher()->attachDatabase(&st, banco.banco.toUtf8().constData(),
                                                      dpb->getBufferLength(&st), dpb->getBuffer(&st));
        tra = att->startTransaction(&st, 0, nullptr);
        IStatement *cmd = att->prepare(&st, tra, 0, texto.constData(), 3, 0);
        plano = QString::fromUtf8(cmd->getPlan(&st, false)).simplified();
        cmd->free(&st);
        tra->rollback(&st);
        att->detach(&st);
    } catch (const FbException &e) {
        char erro[512];
        mestre->getUtilInterface()->formatStatus(erro, sizeof erro, e.getStatus());
        plano = QStringLiteral("ERRO ") + QString::fromUtf8(erro);
        if (tra)
            tra->release();
        if (att)
            att->release();
    }
    dpb->dispose();
    st.dispose();
    return plano;
}

} // namespace teste

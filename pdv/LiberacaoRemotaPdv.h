#pragma once

#include "security/LiberaPedido.h"
#include "shell/db/Conexao.h"

#include <QString>

#include <functional>
#include <optional>

// The remote release of a counter order's save: the release button writes a request for the manager,
// and a later save, or Enter on the release password, goes on once the manager approved it.
namespace pdv {

inline const QString kMotivoLiberacaoVenda = QStringLiteral("02");
inline const QString kMotivoLiberacaoDesconto = QStringLiteral("03");
inline const QString kMotivoLiberacaoEncerramento = QStringLiteral("04");
inline const QString kMotivoLiberacaoCredito = QStringLiteral("06");
inline const QString kMotivoLiberacaoProposta = QStringLiteral("07");
inline const QString kMotivoFormaPagamento = QStringLiteral("11");
inline const QString kMsgVendaLiberada = QStringLiteral("Venda liberada.");
inline const QString kMsgDescontoLiberado = QStringLiteral("Desconto liberado.");

// The request of the order on the screen (LiberacaoRemotaPedida and MotivoLiberacao); none until the
// release button wrote one.
struct LiberacaoRemotaPdv
{
    std::optional<seguranca::ChaveLiberacao> chave;
    QString motivo;
    bool pedida() const { return chave.has_value(); }
};

// BtLiberacaoClick's request (PValidaSenha): reason "06" after a credit-limit stop, else "02", written
// and committed at once for the manager; montaDados gives the request text for its code.
LiberacaoRemotaPdv PValidaSenha(db::Conexao &conexao, const QString &codEmpresa, bool limiteExcedido,
                                const std::function<QString(int codigo)> &montaDados);

// A request of this reason, written and committed at once for the manager.
LiberacaoRemotaPdv PValidaSenhaMotivo(db::Conexao &conexao, const QString &codEmpresa, const QString &motivo,
                                      const std::function<QString(int codigo)> &montaDados);

// What the code label shows once a request was written.
QString FTextoCodigoLiberacao(const LiberacaoRemotaPdv &liberacao);

// ChecaLibRemota: whether the manager approved the request (of its number, branch and reason), and what
// the clerk is told of it ("Venda liberada." for a sale or a closing, "Desconto liberado." for a
// discount, nothing for the other reasons).
struct ConsultaLiberacaoRemota
{
    bool aprovada = false;
    QString mensagem;
};
ConsultaLiberacaoRemota ChecaLibRemota(db::Conexao &conexao, const LiberacaoRemotaPdv &liberacao);

} // namespace pdv

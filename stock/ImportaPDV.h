#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// Picking a counter order ("Importação de Pedido") or a fiscal coupon ("Importa Cupom Fiscal") for
// the order/NF entry: checks only; the key goes back through the entry's context, which imports it.
namespace estoque {

class ContextoPedido;

struct PedidoImportavel
{
    QString codEmpresa;
    QString tipoPedido;
    QString codPedido;
    QString faturado;
    QString codCliente;
    QString nomeCliente;
    QDate dataPedido;
    Decimal totalPedido;
};

class ModeloImpPDV
{
public:
    // entradaAtualizaEstoque: the entry's current operation updates stock (CDOPERC.ATUALEST "S").
    ModeloImpPDV(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto,
                 bool entradaAtualizaEstoque);

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

    // The branch field left with Enter: empty passes, else padded to 2 and looked up.
    bool validaEmpresa(QString &empresa);
    // The type field: "55" or "51".
    bool validaTipo(QString &tipo);
    // The orders that may still be imported, by number.
    std::vector<PedidoImportavel> FListaPedidos(const QString &empresa, const QString &tipo,
                                                bool ultimosDias);
    // The number field left with a number: the order of the typed branch and type, not on a valid invoice.
    std::optional<PedidoImportavel> FLocalizaPedido(const QString &empresa, const QString &tipo,
                                                    const QString &numero, bool ultimosDias);
    // "&OK": every check in order; on success the key is handed to the entry. The fields may change
    // (the number padded or cleared, an empty branch becoming the current one).
    bool confirma(QString &empresa, QString &tipo, QString &numero, bool ultimosDias);

private:
    bool limpa(QString &numero, const QString &texto);
    bool filialUsaDav(const QString &empresa);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    ContextoPedido &m_contexto;
    bool m_entradaAtualizaEstoque;
};

struct CupomImportavel
{
    QString codEmpresa;
    QString pdv;
    QString cupom;
    QDate dtMovimento;
    QString id() const { return pdv + QStringLiteral(" - ") + cupom; }
};

class ModeloImpCupom
{
public:
    ModeloImpCupom(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto);

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

    // The coupons not imported, not on a valid invoice and not cancelled (read once, on creation).
    const std::vector<CupomImportavel> &cupons() const { return m_cupons; }
    // Each check pads its field, or clears it and shows why.
    bool validaCaixa(QString &caixa);
    bool validaCupom(QString &cupom);
    // "&OK": both checks, then "caixa|cupom" handed to the entry.
    bool confirma(QString &caixa, QString &cupom);

private:
    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    ContextoPedido &m_contexto;
    std::vector<CupomImportavel> m_cupons;
};

} // namespace estoque

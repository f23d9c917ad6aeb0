#include "ReservaOrcamento.h"

#include "pdv/ImportaReserva.h"
#include "pdv/SqlPdv.h"
#include "pdv/ValidaGrid.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <utility>
#include <vector>

namespace pdv {

// The generator's next, past any code written by hand.
QString FNovoCodigoReserva(db::Conexao &c)
{
    for (;;) {
        const QString codigo = shell::FZeroEsquerda(
            QString::number(c.gerador(QStringLiteral("G_CODRESERVA"))), kTamanhoCodigoReserva);
        if (rodaSql(c, QStringLiteral("SELECT 1 AS X FROM RESERVASC WHERE CODRESERVA = :R"),
                    {{QStringLiteral("R"), codigo}})
                .vazio())
            return codigo;
    }
}

void PVinculaReservaPedido(const db::EscopoTransacao &escopo, const QString &codReserva,
                           const QString &codPedido)
{
    db::Conexao &c = escopo.conexao();
    // Only a reservation no order has taken: another counter that imported it too and saved first
    // has it (its commit shows here as a conflict, and the save run again finds it taken).
    db::Comando vincula(
        c, QStringLiteral("UPDATE RESERVASC SET CODPEDIDO = :P WHERE CODRESERVA = :R AND "
                          "COALESCE(TRIM(CODPEDIDO), '') = '' AND NOT EXISTS (SELECT 1 FROM "
                          "RESERVASI I WHERE I.CODRESERVA = RESERVASC.CODRESERVA AND I.BAIXADO = "
                          "'S')"));
    vincula.bind(QStringLiteral("P"), codPedido);
    vincula.bind(QStringLiteral("R"), codReserva);
    vincula.executar();
    if (vincula.linhasAfetadas() == 0)
        throw shell::ErroNegocio(kMsgReservaJaImportada);
    rodaSql(c, QStringLiteral("UPDATE RESERVASI SET BAIXADO = 'S' WHERE CODRESERVA = :R"),
            {{QStringLiteral("R"), codReserva}});
}

void PExcluiReservaOrc(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &codOrc)
{
    db::Conexao &c = escopo.conexao();
    if (codOrc.trimmed().isEmpty())
        return;
    const db::Resultado reservas =
        rodaSql(c, QStringLiteral("SELECT CODRESERVA FROM RESERVASC WHERE CODEMPRESA = :F AND CODORC = :O"),
                {{QStringLiteral("F"), codEmpresa}, {QStringLiteral("O"), codOrc.trimmed()}});
    for (const db::Linha &r : reservas) {
        const ParametrosSql prm{{QStringLiteral("R"), r.texto(u"CODRESERVA")}};
        rodaSql(c, QStringLiteral("DELETE FROM RESERVASI WHERE CODRESERVA = :R"), prm);
        rodaSql(c, QStringLiteral("DELETE FROM RESERVASC WHERE CODRESERVA = :R"), prm);
    }
}

void PMarcaOrcamento(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                     const QString &codEmpresaOrc, const QString &codOrc, const QString &codigoFeed)
{
    db::Conexao &c = escopo.conexao();
    const ParametrosSql chave{{QStringLiteral("E"), codEmpresaOrc}, {QStringLiteral("O"), codOrc}};
    ParametrosSql prm = chave;
    prm.push_back({QStringLiteral("C"),
                   codigoFeed.trimmed().isEmpty() ? db::Valor() : db::Valor(codigoFeed.trimmed())});
    rodaSql(c, QStringLiteral("UPDATE ORCCABE SET CODIGOFEED = :C WHERE CODEMPRESA = :E AND CODORC = :O"),
            prm);
    if (!sessao.UsarIntegracao || !shell::FParametroSim(c, "PARAINT", "IMPPDVNAOFISCAL"))
        return;
    const db::Resultado r =
        rodaSql(c, QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"), chave);
    if (r.vazio())
        return;
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < r.primeira().quantidade(); ++i)
        campos.push_back({r.primeira().valor(i), false});
    shell::PGravaMvInteg(c, QStringLiteral("OrcCabe"), codEmpresaOrc + u';' + codOrc, QStringLiteral("A"),
                         campos, QStringLiteral("ORCCABE"));
}

void PRestauraReserva(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                      const QString &codEmpresaOrc, const QString &codOrc)
{
    db::Conexao &c = escopo.conexao();
    if (codOrc.trimmed().isEmpty() || !shell::FParametroSim(c, "PARATLM", "BAIXAESTGRVPDV"))
        return;
    const ParametrosSql chave{{QStringLiteral("E"), codEmpresaOrc}, {QStringLiteral("O"), codOrc.trimmed()}};
    const db::Resultado orc = rodaSql(
        c,
        QStringLiteral("SELECT CODEMPRESA, CODORC, DATAORCAMENTO, CODVENDEDOR, CODCLIENTE, GERARESERVA FROM "
                       "ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
        chave);
    if (orc.vazio() || orc.primeira().texto(u"GERARESERVA").trimmed().toUpper() != u"S")
        return;
    const db::Linha &o = orc.primeira();
    for (const db::Linha &r :
         rodaSql(c, QStringLiteral("SELECT CODRESERVA FROM RESERVASC WHERE CODEMPRESA = :E AND CODORC = :O"),
                 chave)) {
        const ParametrosSql prm{{QStringLiteral("R"), r.texto(u"CODRESERVA")}};
        rodaSql(c, QStringLiteral("DELETE FROM RESERVASI WHERE CODRESERVA = :R"), prm);
        rodaSql(c, QStringLiteral("DELETE FROM RESERVASC WHERE CODRESERVA = :R"), prm);
    }
    const QString codigo = FNovoCodigoReserva(c);
    rodaSql(
        c,
        QStringLiteral("Insert Into ReservasC (CodReserva, DataReserva, CodEmpresa, CodVendedor, CodCliente, "
                       "Usuario, CodOrc) Values (:CodReserva, :DataReserva, :CodEmpresa, :CodVendedor, "
                       ":CodCliente, :Usuario, :CodOrc)"),
        {{QStringLiteral("CodReserva"), codigo},
         {QStringLiteral("DataReserva"), o.valor(u"DATAORCAMENTO")},
         {QStringLiteral("CodEmpresa"), o.valor(u"CODEMPRESA")},
         {QStringLiteral("CodVendedor"), o.valor(u"CODVENDEDOR")},
         {QStringLiteral("CodCliente"), o.valor(u"CODCLIENTE")},
         {QStringLiteral("Usuario"), sessao.UsuarioAtual},
         {QStringLiteral("CodOrc"), o.valor(u"CODORC")}});
    const bool validaEstoque = shell::FParametroSim(c, "PARAFAT", "VALIDARESTOQUEPDV");
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    DadosEstoquePdv dados(c, filial);
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(c);
    const PedidoBalcao nenhum;
    ValidacaoGrid estoque(dados, config, nenhum);
    for (const db::Linha &i :
         rodaSql(c,
                 QStringLiteral(
                     "SELECT CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT FROM ORCITEM WHERE CODEMPRESA = :E AND "
                     "CODORC = :O ORDER BY ORDEM"),
                 chave)) {
        const QString codProd = i.texto(u"CODPROD");
        if (validaEstoque &&
            estoque.FEstoqueDisponivel(codProd, i.texto(u"CODGRADE")) < i.decimal(u"QUANTIDADE"))
            throw shell::ErroNegocio(
                QStringLiteral("Não há estoque para o produto ") + codProd + QStringLiteral(".") +
                QStringLiteral("\r") +
                QStringLiteral("Não será possível cancelar o PDV, pois a reserva não poderá "
                               "ser restaurada."));
        rodaSql(c,
                QStringLiteral(
                    "Insert Into ReservasI (CodReserva, CodProd, Quantidade, Preco, Baixado, CodGrade) "
                    "Values (:CodReserva, :CodProd, :Quantidade, :Preco, :Baixado, :CodGrade)"),
                {{QStringLiteral("CodReserva"), codigo},
                 {QStringLiteral("CodProd"), codProd},
                 {QStringLiteral("Quantidade"), i.valor(u"QUANTIDADE")},
                 {QStringLiteral("Preco"), i.valor(u"PRECOUNIT")},
                 {QStringLiteral("Baixado"), QStringLiteral("N")},
                 {QStringLiteral("CodGrade"), i.valor(u"CODGRADE")}});
    }
}

void PConcluiOrcamentoReserva(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                              const PedidoBalcao &pedido, const QString &codPedido,
                              const FechoOrcamento &fecho)
{
    db::Conexao &c = escopo.conexao();
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    if (fecho.inclusao && pedido.reserva.reservaImportada &&
        !pedido.reserva.codReservaImportada.trimmed().isEmpty())
        PVinculaReservaPedido(escopo, pedido.reserva.codReservaImportada.trimmed(), codPedido);
    const CabecalhoPedido &h = pedido.cabecalho;
    const QString codOrc = fecho.inclusao
                               ? (pedido.orcamento.pedidoDeOrcamento ? pedido.orcamento.codOrc : QString())
                               : h.codOrc;
    if (codOrc.trimmed().isEmpty())
        return;
    QString empresaOrc = fecho.inclusao ? pedido.orcamento.codEmpresaOrc : h.codEmpresaOrc;
    if (empresaOrc.trimmed().isEmpty())
        empresaOrc = filial;
    if (fecho.baixaNaGravacao || fecho.porF12 || fecho.faturaNaGravacao)
        PExcluiReservaOrc(escopo, filial, codOrc);
    PMarcaOrcamento(escopo, sessao, empresaOrc.trimmed(), codOrc.trimmed(),
                    shell::FValorParametro(c, QStringLiteral("PARACAD"), QStringLiteral("CODIGOFEED1")));
}

} // namespace pdv

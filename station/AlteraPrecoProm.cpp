#include "AlteraPrecoProm.h"
#include "GravaEmTransacao.h"

#include "clients/AcessoCliente.h"
#include "products/Produto.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"
#include "station/RecusaPosto.h"

namespace posto {

namespace {

const QString kGrade = QStringLiteral("0000");

bool temContrato(db::Conexao &c, const QString &codCliente)
{
    return !c.consultar(QStringLiteral("SELECT CODCLIENTE FROM CLIENTEAUT WHERE CODCLIENTE = :PCODCLIENTE"),
                        {{QStringLiteral("PCODCLIENTE"), codCliente}})
                .vazio();
}

} // namespace

ClienteDaLista FClienteDaLista(db::Conexao &conexao, const QString &digitado,
                               const shell::LinhasGrade &linhas, int linha)
{
    ClienteDaLista r;
    const QString codigo = shell::FZeroEsquerda(digitado, 8);
    const std::optional<clientes::DadosCliente> cliente = clientes::leCliente(conexao, codigo);
    if (!cliente || cliente->ativo.trimmed() == QLatin1String("N")) {
        recusaInformacao(r, QStringLiteral("Cliente não cadastrado!"));
        return r;
    }
    if (shell::FLocalizaLinhaGrid(linhas, 0, linha, codigo) > 0) {
        recusaInformacao(r, QStringLiteral("O código ") + codigo + QStringLiteral(" já exite na lista!"));
        return r;
    }
    if (!temContrato(conexao, codigo)) {
        recusaInformacao(r, QStringLiteral("Cliente não possui contrato de abastecimento!"));
        return r;
    }
    r.codigo = codigo;
    r.nome = cliente->nome.trimmed();
    return r;
}

CelulaNumero FCelulaValorProm(const QString &texto, TipoAtualizacaoPreco tipo)
{
    CelulaNumero c;
    c.celula = QStringLiteral("1,000");
    if (texto.trimmed().isEmpty()) {
        recusaInformacao(c, tipo == TipoAtualizacaoPreco::PorPreco ? kMsgPrecoPromEmBranco
                                                                   : kMsgPercentualEmBranco);
        return c;
    }
    Decimal v;
    try {
        v = FValorCelula(texto);
    } catch (const shell::ErroConversao &) {
        recusaInformacao(c, QStringLiteral("Valor Inválido!"));
        return c;
    }
    if (tipo == TipoAtualizacaoPreco::PorPreco && v.sinal() <= 0) {
        recusaInformacao(c, kMsgPrecoPromocionalZero);
        return c;
    }
    c.celula = shell::formataMascara(QStringLiteral("0.000"), v);
    return c;
}

std::vector<ItemListaProm> FProdutosCombustivel(db::Conexao &conexao, const QString &grupoCombustivel)
{
    std::vector<ItemListaProm> l;
    if (grupoCombustivel.trimmed().isEmpty())
        return l;
    for (const produtos::CodigoDescricao &p : produtos::FProdutosDoGrupo(conexao, grupoCombustivel.trimmed()))
        l.push_back({p.codProd.trimmed(), p.descricao.trimmed()});
    return l;
}

std::vector<ItemListaProm> FClientesComContrato(db::Conexao &conexao)
{
    std::vector<ItemListaProm> l;
    for (const db::Linha &r :
         conexao.consultar(QStringLiteral("SELECT CODCLIENTE FROM CLIENTEAUT ORDER BY CODCLIENTE"))) {
        const QString cod = r.texto(u"CODCLIENTE").trimmed();
        const std::optional<clientes::DadosCliente> c = clientes::leCliente(conexao, cod);
        if (c && c->ativo.trimmed() != QLatin1String("N"))
            l.push_back({cod, c->nome.trimmed()});
    }
    return l;
}

ResultadoPrecoProm PAlteraDados(db::Conexao &conexao, const std::vector<ProdutoValorProm> &produtos,
                                const QStringList &clientes, TipoAtualizacaoPreco tipo,
                                FormaAtualizacaoPreco forma, const ProgressoPrecoProm &progresso)
{
    ResultadoPrecoProm r;
    PGravaEmTransacao(conexao, QStringLiteral("Erro ao atualizar os preços promocionais:\r"), [&] {
        r = {};
        const Decimal cem = Decimal::doTexto(u"100");
        int feitos = 0;
        for (const ProdutoValorProm &p : produtos) {
            ++feitos;
            const QString prod = p.codProd.trimmed();
            if (prod.isEmpty()) {
                if (progresso)
                    progresso(feitos, 0);
                continue;
            }
            int clientesFeitos = 0;
            for (const QString &cliente : clientes) {
                // Each row told as it is taken, a row without code too.
                if (progresso)
                    progresso(feitos, ++clientesFeitos);
                const QString cli = cliente.trimmed();
                if (cli.isEmpty())
                    continue;
                const db::ListaParametros chave = {{QStringLiteral("PCODCLIENTE"), cli},
                                                   {QStringLiteral("PCODPROD"), prod},
                                                   {QStringLiteral("PCODGRADE"), kGrade}};
                const db::Resultado atual = conexao.consultar(
                    QStringLiteral("SELECT PRECOPROM FROM CLIENTEPROM WHERE CODCLIENTE = :PCODCLIENTE AND "
                                   "CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE WITH LOCK"),
                    chave);
                if (atual.vazio()) {
                    // A percentage has no price to move: nothing is made up.
                    if (forma != FormaAtualizacaoPreco::InclusaoEAlteracao ||
                        tipo == TipoAtualizacaoPreco::PorPorcentagem)
                        continue;
                    conexao.executar(QStringLiteral("INSERT INTO CLIENTEPROM (CODCLIENTE, CODPROD, CODGRADE, "
                                                    "PRECOPROM) VALUES (:PCODCLIENTE, :PCODPROD, :PCODGRADE, "
                                                    ":PPRECOPROM)"),
                                     {{QStringLiteral("PCODCLIENTE"), cli},
                                      {QStringLiteral("PCODPROD"), prod},
                                      {QStringLiteral("PCODGRADE"), kGrade},
                                      {QStringLiteral("PPRECOPROM"), p.valor}});
                    ++r.incluidos;
                    continue;
                }
                const Decimal preco = tipo == TipoAtualizacaoPreco::PorPorcentagem
                                          ? atual.primeira().decimal(u"PRECOPROM") * (cem + p.valor) / cem
                                          : p.valor;
                conexao.executar(
                    QStringLiteral("UPDATE CLIENTEPROM SET PRECOPROM = :PPRECOPROM WHERE CODCLIENTE "
                                   "= :PCODCLIENTE AND CODPROD = :PCODPROD AND CODGRADE = "
                                   ":PCODGRADE"),
                    {{QStringLiteral("PCODCLIENTE"), cli},
                     {QStringLiteral("PCODPROD"), prod},
                     {QStringLiteral("PCODGRADE"), kGrade},
                     {QStringLiteral("PPRECOPROM"), preco}});
                ++r.alterados;
            }
        }
    });
    return r;
}

} // namespace posto

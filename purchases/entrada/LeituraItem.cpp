#include "purchases/entrada/LeituraItem.h"
#include "purchases/entrada/DevolucaoEntrada.h"

#include "products/ChecagemProduto.h"
#include "products/LocalizaPorChave.h"
#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace compras {

ProdutoLido FLeProdutoItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codigo)
{
    ProdutoLido r;
    EntradaProdutoItem &x = r.entrada;
    x.modoItem = FLetraModoItem(e.modoItem);
    x.decimaisQuantidade = e.parametros().decimaisQtde;
    x.prodNaoCadOC = shell::FValorParametro(conexao, "PARAFAT", "PRODNAOCADOC").toInt();
    if (const OperacaoEntrada *op = e.operacaoAtual()) {
        x.atualEst = op->coluna("ATUALEST");
        x.devConsig = op->coluna("DEVCONSIG");
        x.fatMercConsig = op->coluna("FATMERCCONSIG");
    }
    QString cod = codigo.trimmed();
    QString chave;
    db::Resultado achados;
    if (cod.isEmpty() ||
        !produtos::FLocalizaProduto(conexao, cod, produtos::FChavesPesquisa(conexao), false, chave, 13,
                                    &achados) ||
        achados.vazio())
        return r;
    const db::Linha &p = achados.primeira();
    r.produto = p;
    r.achados = achados;
    r.chave = chave;
    ProdutoDoItem d;
    d.codProd = p.texto(u"CODPROD").trimmed();
    d.ativo = p.texto(u"ATIVO").trimmed();
    d.bloqueado = p.texto(u"PRODBLOQUEADO").trimmed();
    d.kit = produtos::FProdutoKit(conexao, d.codProd);
    d.codProdBaixa = p.texto(u"CODPRODBAIXA").trimmed();
    d.fatorConvBaixa = p.decimal(u"FATORCONVBAIXA");
    d.multDivBaixa = p.texto(u"MULTDIVBAIXA").trimmed();
    x.produto = d;
    const QString empresa = e.sessao().CodEmpresaAtual;
    const db::Resultado comp = FLocalizaCompProd(conexao, d.codProd, empresa, GRADE_PADRAO, false);
    if (!comp.vazio()) {
        const db::Linha &c = comp.primeira();
        x.consignado = ConsignadoDoProduto{c.decimal(u"ESTOQUEEMCONSIG"), c.decimal(u"ESTOQUECONSIG"),
                                           c.decimal(u"QUANTBLOQUEADA")};
    }
    // A return's origin invoice: what it still lets return of the product.
    if (e.campo(QStringLiteral("NFOrigem")).visivel && e.preenchido(QStringLiteral("NFOrigem"))) {
        x.nfOrigem = e.texto(QStringLiteral("NFOrigem"));
        x.devolvivel =
            FQtdeItemDevolucao(conexao, empresa, x.nfOrigem, d.codProd, e.texto(QStringLiteral("NumeroNf")),
                               e.texto(QStringLiteral("CodFornec")));
    }
    x.itemExiste = !FMontaSqlNfEntrI(conexao, empresa, e.texto(QStringLiteral("NumeroNf")), false, {},
                                     d.codProd, e.texto(QStringLiteral("CodFornec")))
                        .vazio();
    const QString oc = e.texto(QStringLiteral("NumeroOc"));
    x.comOrdem = !oc.isEmpty();
    if (x.comOrdem)
        if (const auto o = FLeOrdemDoProduto(conexao, empresa, oc, d.codProd))
            x.ordem = o->somas;
    return r;
}

std::vector<ProdutoReferencia> FProdutosReferencia(db::Conexao &conexao, const QString &codEmpresa,
                                                   const db::Resultado &achados)
{
    std::vector<ProdutoReferencia> r;
    for (const db::Linha &l : achados) {
        ProdutoReferencia p;
        p.referencia = l.texto(u"REFERENCIA").trimmed();
        if (const auto f = fornecedores::leFornecedor(conexao, l.texto(u"PRINCIPALFORNEC").trimmed()))
            p.campoLivreFornecedor = f->campoLivre1;
        p.descricao = l.texto(u"DESCRICAO").trimmed();
        p.unidadeSaida = l.texto(u"UNIDADESAIDA").trimmed();
        p.preco = l.decimal(u"PRECO");
        p.campoLivre1 = l.texto(u"CAMPOLIVRE1").trimmed();
        const QString fabricante = l.texto(u"CODFABRIC").trimmed();
        if (!fabricante.isEmpty()) {
            const db::Resultado f = conexao.consultar(
                QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC"),
                {{QStringLiteral("PCODFABRIC"), fabricante}});
            if (!f.vazio())
                p.fabricante = f.primeira().texto(u"DESCRICAO").trimmed();
        }
        p.refFabricante = l.texto(u"REFFABRICANTE").trimmed();
        p.codProd = l.texto(u"CODPROD").trimmed();
        const db::Resultado c = FLocalizaCompProd(conexao, p.codProd, codEmpresa, GRADE_PADRAO, false);
        if (!c.vazio())
            p.estoque = c.primeira().decimal(u"ESTOQUE");
        p.codLocal = l.texto(u"CODLOCAL").trimmed();
        p.ativo = l.texto(u"ATIVO").trimmed();
        p.bloqueado = l.texto(u"PRODBLOQUEADO").trimmed();
        r.push_back(p);
    }
    return r;
}

std::optional<LinhasOrdem> FLeOrdemDoProduto(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &numeroOc, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT QUANTIDADE, QUANTENTREGUE, PRECOUNIT, ALIQIPI, ALIQICMS FROM OCITENS WHERE NUMEROOC = "
            ":PNUMEROOC "
            "AND CODEMPRESA = :PCODEMPRESA AND CODITEM = :PCODITEM ORDER BY CODGRADE"),
        {{QStringLiteral("PNUMEROOC"), numeroOc.trimmed()},
         {QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {QStringLiteral("PCODITEM"), FCodigoPreenchido(codProd, 6)}});
    if (r.vazio())
        return std::nullopt;
    LinhasOrdem o;
    for (const db::Linha &l : r) {
        o.precoUnit = l.decimal(u"PRECOUNIT");
        o.aliqIpi = l.decimal(u"ALIQIPI");
        o.aliqIcms = l.decimal(u"ALIQICMS");
        o.somas.pedida += l.decimal(u"QUANTIDADE");
        o.somas.entregue += l.decimal(u"QUANTENTREGUE");
    }
    return o;
}

Decimal FQuantidadeGravadaItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd)
{
    Decimal total;
    for (const db::Linha &l :
         FMontaSqlNfEntrI(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("NumeroNf")), false, {},
                          codProd, e.texto(QStringLiteral("CodFornec"))))
        total += l.decimal(u"QUANTIDADE");
    return total;
}

bool FEntradaTemItens(db::Conexao &conexao, const EntradaProdutos &e)
{
    return !FMontaSqlNfEntrI(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("NumeroNf")), false,
                             {}, {}, e.texto(QStringLiteral("CodFornec")))
                .vazio();
}

Cadastrados FCstsCadastrados(db::Conexao &conexao, const QString &ct)
{
    Cadastrados r;
    const QString c = FCodigoPreenchido(ct, 3);
    if (!conexao
             .consultar(QStringLiteral("SELECT FIRST 1 CODTRIBUT FROM CST WHERE CODTRIBUT = :PCODTRIBUT"),
                        {{QStringLiteral("PCODTRIBUT"), c}})
             .vazio())
        r.insert(c);
    return r;
}

Cadastrados FCfopsCadastrados(db::Conexao &conexao, const QStringList &cfops)
{
    Cadastrados r;
    for (const QString &c : cfops)
        if (!c.trimmed().isEmpty() && cadastros::FCfopCadastrado(conexao, c.trimmed()))
            r.insert(c.trimmed());
    return r;
}

} // namespace compras

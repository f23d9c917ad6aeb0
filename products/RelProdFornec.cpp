#include "RelProdFornec.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"

namespace produtos {

namespace {

QString principalFornecedor(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? QString() : r.primeira().texto(u"PRINCIPALFORNEC").trimmed();
}

} // namespace

std::vector<LinhaFornecedorProduto> FCarregaFornecedoresProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT R.PRINCIPAL, R.CODFORNEC, F.NOME, R.CODPRODFORNEC FROM RELPRFO R "
                       "LEFT JOIN FORNECE F ON F.CODFORNEC = R.CODFORNEC WHERE R.CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    std::vector<LinhaFornecedorProduto> linhas;
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"PRINCIPAL").trimmed(), l.texto(u"CODFORNEC").trimmed(), l.texto(u"NOME"),
                          l.texto(u"CODPRODFORNEC")});
    return linhas;
}

QString FValidaFornecedor(db::Conexao &conexao, const QString &codProd,
                          std::vector<LinhaFornecedorProduto> &linhas, std::size_t indice)
{
    LinhaFornecedorProduto &linha = linhas.at(indice);
    if (linha.codFornec.trimmed().isEmpty())
        return {};
    linha.codFornec = shell::FZeroEsquerda(linha.codFornec, 6);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i != indice && linhas[i].codFornec.trimmed() == linha.codFornec) {
            linha = {};
            return QStringLiteral("Fornecedor já cadastrado para este produto !");
        }
    }
    const auto nome = shell::nomeCadastrado(conexao, shell::pesquisaFornecedores(), linha.codFornec);
    if (!nome) {
        linha = {};
        return shell::kMsgFornecedorNaoCadastradoEspaco;
    }
    linha.principal =
        principalFornecedor(conexao, codProd) == linha.codFornec ? QStringLiteral("S") : QStringLiteral(".");
    linha.nome = *nome;
    return {};
}

QString FFornecedorAtivo(db::Conexao &conexao, const QString &codFornec, QString &nome)
{
    const auto f = fornecedores::leFornecedor(conexao, shell::FZeroEsquerda(codFornec, 6));
    if (!f)
        return shell::kMsgFornecedorNaoCadastradoEspaco;
    if (f->ativo.trimmed() == u"N")
        return QStringLiteral("Fornecedor está desativado !");
    nome = f->nome;
    return {};
}

QString FRecusaExclusao(const LinhaFornecedorProduto &linha)
{
    if (linha.principal == u"S")
        return QStringLiteral("Principal fornecedor não pode ser excluído !");
    return {};
}

void PGravaFornecedoresProduto(db::Conexao &conexao, const QString &codProd,
                               const std::vector<LinhaFornecedorProduto> &linhas)
{
    db::Transacao t(conexao);
    try {
        // One list at a time per product: a second workstation's list (even one with no supplier
        // in common, on a product without links) would otherwise be merged into this one.
        conexao.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD = :PCODPROD WITH LOCK"),
                          {{QStringLiteral("PCODPROD"), codProd}});
        const QString principal = principalFornecedor(conexao, codProd);
        conexao.executar(QStringLiteral("DELETE FROM RELPRFO WHERE CODPROD = :PCODPROD"),
                         {{QStringLiteral("PCODPROD"), codProd}});
        db::Comando insere = conexao.preparar(
            QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) "
                           "VALUES (:CODPROD, :CODFORNEC, :PRINCIPAL, :CODPRODFORNEC)"));
        for (const LinhaFornecedorProduto &l : linhas) {
            const QString fornecedor = l.codFornec.trimmed();
            if (fornecedor.isEmpty())
                continue;
            const QString codigo = shell::FZeroEsquerda(fornecedor, 6);
            insere.bind(u"CODPROD", codProd);
            insere.bind(u"CODFORNEC", codigo);
            insere.bind(u"PRINCIPAL", codigo == principal ? QStringLiteral("S") : QStringLiteral("."));
            insere.bind(u"CODPRODFORNEC", l.codProdFornec.trimmed().left(20));
            insere.executar();
        }
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar os fornecedores do produto:\rMotivo: ") +
                                 (negocio ? negocio->texto() : QString::fromUtf8(e.what())));
    }
}

QString FRecusaAbrirFornecedores(const ProdutoEmFoco &produto)
{
    if (produto.opcao == u"I")
        return QStringLiteral(
            "Para incluir demais fornecedores deste produto o registro deve estar gravado e ser alterado.");
    const QString principal = produto.modelo ? produto.modelo->PrincipalFornec.trimmed() : QString();
    if (principal.isEmpty())
        return QStringLiteral("Para incluir demais fornecedores deste produto informe\rprimeiro o fornecedor "
                              "principal.");
    return {};
}

bool FListaMesmaReferencia(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 GRIDREFREP, CHAVE1 FROM PARAPESQ"));
    if (r.vazio())
        return false;
    QString chave = r.primeira().texto(u"CHAVE1").trimmed();
    chave.replace(QChar(0xEA), u'E').replace(QChar(0xCA), u'E');
    return r.primeira().texto(u"GRIDREFREP").trimmed() == u"S" && chave.toUpper() == u"REFERENCIA";
}

std::vector<ProdutoMesmaReferencia> FProdutosMesmaReferencia(db::Conexao &conexao, const QString &referencia,
                                                             const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT P.REFERENCIA, F.CAMPOLIVRE1 AS LIVREFORNECEDOR, P.DESCRICAO, P.UNIDADESAIDA, P.PRECO, "
            "P.CAMPOLIVRE1, CF.DESCRICAO AS FABRICANTE, P.REFFABRICANTE, P.CODPROD, "
            "COALESCE(C.ESTOQUE, 0) AS ESTOQUE, P.CODLOCAL FROM PRODUTO P "
            "LEFT JOIN FORNECE F ON F.CODFORNEC = P.PRINCIPALFORNEC "
            "LEFT JOIN CADFABR CF ON CF.CODFABRIC = P.CODFABRIC "
            "LEFT JOIN COMPPROD C ON C.CODPROD = P.CODPROD AND C.CODEMPRESA = :PCODEMPRESA "
            "AND C.CODGRADE = '0000' "
            "WHERE P.REFERENCIA = :PREFERENCIA AND COALESCE(P.ATIVO, 'S') <> 'N' "
            "AND COALESCE(P.PRODBLOQUEADO, 'N') <> 'S' ORDER BY P.CODPROD"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PREFERENCIA"), referencia}});
    std::vector<ProdutoMesmaReferencia> v;
    for (const db::Linha &l : r)
        v.push_back({l.texto(u"REFERENCIA"), l.texto(u"LIVREFORNECEDOR"), l.texto(u"DESCRICAO"),
                     l.texto(u"UNIDADESAIDA"), l.decimal(u"PRECO"), l.texto(u"CAMPOLIVRE1"),
                     l.texto(u"FABRICANTE"), l.texto(u"REFFABRICANTE"), l.texto(u"CODPROD").trimmed(),
                     l.decimal(u"ESTOQUE"), l.texto(u"CODLOCAL")});
    return v;
}

QStringList FTitulosMesmaReferencia(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 CAMPOLIVREFORN1, CAMPOLIVREPROD1 FROM PARACAD"));
    const QString fornecedor = r.vazio() ? QString() : r.primeira().texto(u"CAMPOLIVREFORN1").trimmed();
    const QString produto = r.vazio() ? QString() : r.primeira().texto(u"CAMPOLIVREPROD1").trimmed();
    return {QStringLiteral("Referência"), fornecedor,
            QStringLiteral("Descrição"),  QStringLiteral("Unid. Saida"),
            QStringLiteral("Preco"),      produto,
            QStringLiteral("Fabricante"), QStringLiteral("Ref. Fabricante"),
            QStringLiteral("Cod. Prod"),  QStringLiteral("Estoque"),
            QStringLiteral("Cod. Local")};
}

void PVinculaFornecedorCompra(db::Conexao &conexao, const QString &codProd, const QString &codFornec,
                              const QString &codProdFornec)
{
    shell::exigeTransacao(conexao, QStringLiteral("PVinculaFornecedorCompra"));
    const QString p = codProd.trimmed().left(6), f = codFornec.trimmed().left(6);
    const QString r = codProdFornec.trimmed().left(20);
    if (!conexao
             .consultar(QStringLiteral("SELECT 1 AS X FROM RELPRFO WHERE CODPROD = :P AND CODFORNEC = :F"),
                        {{QStringLiteral("P"), p}, {QStringLiteral("F"), f}})
             .vazio()) {
        conexao.executar(
            QStringLiteral("UPDATE RELPRFO SET CODPRODFORNEC = :R WHERE CODPROD = :P AND CODFORNEC = :F"),
            {{QStringLiteral("R"), r}, {QStringLiteral("P"), p}, {QStringLiteral("F"), f}});
        return;
    }
    const bool primeiro =
        conexao
            .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM RELPRFO WHERE CODPROD = :P"),
                       {{QStringLiteral("P"), p}})
            .vazio();
    conexao.executar(QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) "
                                    "VALUES (:P, :F, :S, :R)"),
                     {{QStringLiteral("P"), p},
                      {QStringLiteral("F"), f},
                      {QStringLiteral("S"), primeiro ? QStringLiteral("S") : QStringLiteral(".")},
                      {QStringLiteral("R"), r}});
    if (primeiro)
        conexao.executar(QStringLiteral("UPDATE PRODUTO SET PRINCIPALFORNEC = :F WHERE CODPROD = :P"),
                         {{QStringLiteral("F"), f}, {QStringLiteral("P"), p}});
}

QString FProdutoDoCodigoFornecedor(db::Conexao &conexao, const QString &codProdFornec,
                                   const QString &codFornec)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODPROD FROM RELPRFO WHERE CODPRODFORNEC = :R AND CODFORNEC = :F"),
        {{QStringLiteral("R"), codProdFornec.trimmed()}, {QStringLiteral("F"), codFornec.trimmed()}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODPROD").trimmed();
}

} // namespace produtos

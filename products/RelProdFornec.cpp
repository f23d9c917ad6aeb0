#include "RelProdFornec.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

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
    const db::Resultado f =
        conexao.consultar(QStringLiteral("SELECT NOME FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                          {{QStringLiteral("PCODFORNEC"), linha.codFornec}});
    if (f.vazio()) {
        linha = {};
        return QStringLiteral("Fornecedor não cadastrado !");
    }
    linha.principal =
        principalFornecedor(conexao, codProd) == linha.codFornec ? QStringLiteral("S") : QStringLiteral(".");
    linha.nome = f.primeira().texto(u"NOME");
    return {};
}

QString FFornecedorAtivo(db::Conexao &conexao, const QString &codFornec, QString &nome)
{
    const db::Resultado f = conexao.consultar(
        QStringLiteral("SELECT CODFORNEC, NOME, ATIVO FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
        {{QStringLiteral("PCODFORNEC"), shell::FZeroEsquerda(codFornec, 6)}});
    if (f.vazio())
        return QStringLiteral("Fornecedor não cadastrado !");
    if (f.primeira().texto(u"ATIVO").trimmed() == u"N")
        return QStringLiteral("Fornecedor está desativado !");
    nome = f.primeira().texto(u"NOME");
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

} // namespace produtos

#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shell;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Three products with stock, and one whose sales move another product's stock.
std::unique_ptr<db::Conexao> prepara(teste::BancoTeste &banco)
{
    auto c = banco.conectar();
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'Óleo 1L', 'UN')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'Filtro', 'UN')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000003', 'Aditivo', 'UN')",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000001', '01', '0000', "
             "10)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000002', '01', '0000', "
             "5)",
             "INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000003', '01', '0000', "
             "0)",
         })
        c->executarDireto(S(sql));
    return c;
}

MovimentoComFalha venda(const char *produto, const char *quantidade)
{
    MovimentoEstoque m;
    m.codEmpresa = S("01");
    m.codProd = S(produto);
    m.codGrade = S("0000");
    m.dtMovimento = S("10/03/2025");
    m.tipoAgente = S("C");
    m.codigoAgente = S("00000007");
    m.tipoMov = S("55");
    m.documento = S("00000042");
    m.quantidade = D(quantidade);
    m.precoVenda = D("9.90");
    m.converterQuantPreco = S("N");
    m.baixarOutroProduto = S("S");
    m.operacao = S("I");
    return {m, S("Não gravou o ítem \"") + m.codProd + S("\" no arquivo MvGeral")};
}

// Everything the writer leaves in the ledger and the grades, row by row.
QStringList estado(db::Conexao &c)
{
    QStringList linhas;
    for (const char *sql : {"SELECT * FROM MVGERAL ORDER BY CODPROD, DT_MOVIMENTO, DOCUMENTO",
                            "SELECT CODPROD, ESTOQUE, ESPELHOESTOQUE FROM COMPPROD ORDER BY CODPROD"})
        for (const db::Linha &l : c.consultar(S(sql))) {
            QStringList campos;
            for (int i = 0; i < l.quantidade(); ++i)
                campos << db::paraTexto(l.valor(i));
            linhas << campos.join(u'|');
        }
    return linhas;
}

// The writes of `antes` one by one, then `bloco` written together on one database and one by
// one on another: what each leaves after the commit, or the refusal's text.
struct Resultado
{
    QStringList linhas;
    QString recusa;
};
Resultado grava(const std::vector<MovimentoComFalha> &antes, const std::vector<MovimentoComFalha> &bloco,
                bool juntos)
{
    teste::BancoTeste banco;
    auto c = prepara(banco);
    Sessao sessao;
    sessao.DataMovAtual = S("10/03/2025");
    Resultado r;
    c->iniciarTransacao();
    try {
        for (const MovimentoComFalha &m : antes)
            gravaMvGeral(*c, sessao, m.movimento, m.falha);
        if (juntos)
            gravaMvGeralEmBloco(*c, sessao, bloco);
        else
            for (const MovimentoComFalha &m : bloco)
                gravaMvGeral(*c, sessao, m.movimento, m.falha);
        c->confirmarTransacao();
    } catch (const ErroNegocio &e) {
        r.recusa = e.texto();
        c->desfazerTransacao();
    }
    r.linhas = estado(*c);
    return r;
}

} // namespace

// Written together, the movements leave exactly the rows, stock and stock digests that writing
// them one by one leaves, whether or not the grades were written before in the transaction, and
// a refused one gives the same text and leaves nothing.
TEST(MvGeralEmBloco, IgualAUmPorUm)
{
    MovimentoComFalha negativa = venda("000002", "1");
    negativa.movimento.quantidade = D("-1");
    const struct
    {
        const char *caso;
        std::vector<MovimentoComFalha> antes, bloco;
        bool recusado;
    } casos[] = {
        {"três produtos", {}, {venda("000001", "2"), venda("000002", "1.5"), venda("000003", "4")}, false},
        {"produto já movido na transação",
         {venda("000001", "1")},
         {venda("000001", "2"), venda("000002", "1")},
         false},
        {"a mesma grade duas vezes", {}, {venda("000001", "2"), venda("000001", "3")}, false},
        {"produto sem cadastro", {}, {venda("000001", "2"), venda("000009", "1")}, true},
        {"quantidade negativa", {}, {venda("000001", "2"), negativa}, true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const Resultado juntos = grava(k.antes, k.bloco, true);
        const Resultado umPorUm = grava(k.antes, k.bloco, false);
        EXPECT_EQ(juntos.linhas, umPorUm.linhas);
        EXPECT_EQ(juntos.recusa, umPorUm.recusa);
        EXPECT_EQ(!juntos.recusa.isEmpty(), k.recusado) << juntos.recusa.toStdString();
    }
}

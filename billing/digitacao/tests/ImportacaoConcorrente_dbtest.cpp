#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportaOrcamentoNF.h"
#include "billing/digitacao/ParametrosEntrada.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

constexpr int kFilhos = 4, kImportacoes = 5;

QString codOrc(int filho, int n)
{
    return S("%1").arg(300 + filho * 100 + n, 8, 10, QLatin1Char('0'));
}

QString arquivoResultados(const QString &banco, int filho)
{
    return QDir::temp().filePath(S("importaorc-%1-%2.txt").arg(QFileInfo(banco).dir().dirName()).arg(filho));
}

} // namespace

// A child of the test below: imports its quotes one after another into new orders numbered on save.
TEST(ImportacaoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ImportacaoConcorrente.EstacoesImportandoOrcamentos");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.UsuarioAtual = S("JOAO");
    sessao.DataMovAtual = S("10/03/2026");
    sessao.AnoBase = 50;
    sessao.UFFilialAtual = S("MG");
    QTemporaryDir pasta;
    QFile saida(arquivoResultados(c->parametros().banco, teste::numeroDoFilho()));
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&saida);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        faturamento::DigitacaoPedido e(*c, sessao, faturamento::FCriaEntrada(*c, sessao, pasta.path()),
                                       faturamento::NivelEntrada::Total);
        e.PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e.PExecutaOpcaoCab();
        e.cab.operacao.texto = S("001");
        faturamento::CodOperExit2(e, faturamento::SaidaCampo::Enter);
        estoque::TOrcamentoImportado escolha;
        escolha.CodOrc = codOrc(teste::numeroDoFilho(), n);
        escolha.CodEmpresa = S("01");
        const faturamento::ResultadoImportacao r = faturamento::FImportaOrcamento(e, escolha);
        ASSERT_TRUE(r.importado) << r.texto.toStdString();
        s << e.cab.pedido.texto << u'|' << escolha.CodOrc << '\n';
    }
}

// Workstations importing quotes at once through the server: every order gets its own number and its
// quote's items, and every quote's reservation is gone.
TEST(ImportacaoConcorrente, EstacoesImportandoOrcamentos)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *sql :
         {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)",
          "INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')",
          "INSERT INTO PARAFAT (NUMERARPEDAUTO) VALUES ('S')",
          "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, NOP, GERALIVROS) VALUES ('001', "
          "'VENDA', '2', "
          "'S', '5102', '1')",
          "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, PESSOA_FJ, ESTADO, CGCCPF) VALUES ('00000007', "
          "'ANA', 'S', "
          "'F', 'MG', '52998224725')",
          "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0001', 'PEDRO', 'S', 2.5)",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, CODTRIBUT03, BASEICMSREG03) VALUES "
          "('000010', 'CANETA', 'UN', 10, '000', 100)"})
        c->executar(S(sql));
    for (int f = 0; f < kFilhos; ++f)
        for (int n = 0; n < kImportacoes; ++n) {
            const db::ListaParametros o{{S("O"), codOrc(f, n)}};
            c->executar(
                S("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, CODPRAZO) VALUES ('01', "
                  ":O, '00000007', '0001', '001')"),
                o);
            c->executar(
                S("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                  "DESCONTOVLR, ORDEM) VALUES ('01', :O, '000010', '0000', 2, 10, 0, 1)"),
                o);
            c->executar(S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, CODORC) "
                          "VALUES (:O, "
                          "'01', '0001', '00000007', :O)"),
                        o);
            c->executar(
                S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES (:O, '000010', "
                  "'0000', 2)"),
                o);
        }
    teste::rodaFilhos(S("ImportacaoConcorrente.ProcessoFilho"), banco.parametros().banco, kFilhos,
                      kImportacoes);
    QSet<QString> numeros;
    for (int f = 0; f < kFilhos; ++f) {
        QFile arquivo(arquivoResultados(banco.parametros().banco, f));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        for (const QString &l : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty())
                numeros.insert(l.section(u'|', 0, 0));
        arquivo.remove();
    }
    EXPECT_EQ(numeros.size(), kFilhos * kImportacoes);
    EXPECT_EQ(
        teste::linhasTexto(*c, S("SELECT COUNT(*), COUNT(DISTINCT CODPEDIDO), COUNT(DISTINCT CODORC) FROM "
                                 "PEDIDOC WHERE TIPOPEDIDO = '51'")),
        QStringList{S("%1|%1|%1").arg(kFilhos * kImportacoes)});
    EXPECT_EQ(teste::linhasTexto(
                  *c, S("SELECT COUNT(*) FROM PEDIDOI I JOIN PEDIDOC P ON P.CODEMPRESA = I.CODEMPRESA "
                        "AND P.TIPOPEDIDO = I.TIPOPEDIDO AND P.CODPEDIDO = I.CODPEDIDO WHERE "
                        "I.TIPOPEDIDO = '51' AND I.QUANTIDADE = 2")),
              QStringList{QString::number(kFilhos * kImportacoes)});
    EXPECT_EQ(
        teste::linhasTexto(*c, S("SELECT (SELECT COUNT(*) FROM RESERVASC) || '|' || (SELECT COUNT(*) FROM "
                                 "RESERVASI) FROM RDB$DATABASE")),
        QStringList{S("0|0")});
}

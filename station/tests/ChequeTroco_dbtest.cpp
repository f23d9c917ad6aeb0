// The change cheques: the key's checks in order (bank and agency padded, the branch's account), the
// number's by mode read fresh (a pre-dated cheque of the sheet refused), issued cheques never altered
// or deleted, the printed list, and two workstations registering the same sheets at once.
#include "station/ChequeTroco.h"

#include "printing/PrintFast.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace posto;
using shell::ModoTela;

namespace {

// Bank 0001, its agency 00012 and branch 01's account 12345 there; a pre-dated cheque 555 of it; an
// issued change cheque 200.
void preparaCheques(db::Conexao &c)
{
    for (const char *sql : {
             "INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO DO BRASIL')",
             "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')",
             "INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA) VALUES ('01', '0001', '00012', "
             "'12345')",
             "INSERT INTO PREDATA (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE) VALUES ('01', '0001', "
             "'00012', "
             "'12345', '555')",
             "INSERT INTO CHEQUETROCO (CODEMPRESA, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DTCADASTRO, "
             "EMITIDO, "
             "VLRCHEQUE) VALUES ('01', '0001', '00012', '12345', '200', '2026-03-01', 'S', 35)",
         })
        c.executar(QString::fromUtf8(sql));
}

ChequeTroco cheque(const char *numero, const char *banco = "1", const char *agencia = "12")
{
    return {S(banco), S(agencia), S("12345"), S(numero), QDate(2026, 3, 15), {}};
}

} // namespace

TEST(ChequeTroco, ConfereAChaveEONumero)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    preparaCheques(*c);
    ChequeTroco k = cheque("100");
    EXPECT_TRUE(FConfereContaCheque(*c, S("01"), k, true).aceita());
    EXPECT_EQ(k.banco, S("0001"));
    EXPECT_EQ(k.agencia, S("00012"));
    const struct
    {
        const char *banco, *agencia, *conta;
        bool exigido;
        const char *texto;
    } chaves[] = {{"", "", "", false, ""},
                  {"", "", "", true, "O Banco deve ser informada."},
                  {"1", "", "", true, "A Agência deve ser informada."},
                  {"1", "12", "", true, "A Conta deve ser informada."},
                  {"9", "12", "12345", true, "Código Inválido !"},
                  {"1", "13", "12345", true, "Agência Inválida !"},
                  {"1", "12", "999", true, "Conta Inválida !"}};
    for (const auto &ch : chaves) {
        ChequeTroco t{S(ch.banco), S(ch.agencia), S(ch.conta), S("1"), {}, {}};
        EXPECT_EQ(FConfereContaCheque(*c, S("01"), t, ch.exigido).texto, S(ch.texto)) << ch.texto;
    }
    // Another branch has no such account.
    ChequeTroco outra = cheque("100");
    EXPECT_EQ(FConfereContaCheque(*c, S("02"), outra, true).texto, S("Conta Inválida !"));

    const struct
    {
        const char *numero;
        ModoTela modo;
        const char *texto;
    } numeros[] = {
        {"100", ModoTela::Inclusao, ""},
        {"", ModoTela::Inclusao, "O Número do cheque deve ser preenchido."},
        {"555", ModoTela::Inclusao, "Já existe um cheque pré-datado cadastrado com esses dados."},
        {"200", ModoTela::Inclusao, "Cheque Troco já cadastrado."},
        {"100", ModoTela::Consulta, "Cheque Troco não cadastrado."},
        {"200", ModoTela::Consulta, ""},
        {"200", ModoTela::Alteracao, "O cheque não pode ser alterado ou excluido porque ele já foi emitido!"},
        {"200", ModoTela::Exclusao, "O cheque não pode ser alterado ou excluido porque ele já foi emitido!"}};
    for (const auto &n : numeros)
        EXPECT_EQ(FConfereNumeroCheque(*c, S("01"), cheque(n.numero, "0001", "00012"), n.modo).texto,
                  S(n.texto))
            << n.numero;
}

TEST(ChequeTroco, GravaAlteraExcluiEImprime)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    preparaCheques(*c);
    for (const char *n : {"100", "101", "102"})
        PGravaChequeTroco(*c, S("01"), cheque(n, "0001", "00012"), S("0000000042"), true);
    EXPECT_THROW(PGravaChequeTroco(*c, S("01"), cheque("101", "0001", "00012"), {}, true),
                 shell::ErroNegocio);
    EXPECT_EQ(teste::linhasTexto(
                  *c, S("SELECT NUMCHEQUE, EMITIDO, CONTROLE FROM CHEQUETROCO WHERE NUMCHEQUE = '100'")),
              QStringList{S("100|N|0000000042          ")});
    ChequeTroco alterado = cheque("101", "0001", "00012");
    alterado.cadastro = QDate(2026, 3, 20);
    PGravaChequeTroco(*c, S("01"), alterado, {}, false);
    EXPECT_EQ(
        teste::linhasTexto(*c, S("SELECT DTCADASTRO, CONTROLE FROM CHEQUETROCO WHERE NUMCHEQUE = '101'")),
        QStringList{S("20/03/2026|") + QString(20, u' ')});
    // An issued cheque is neither altered nor deleted; its row stays as it was.
    EXPECT_THROW(PGravaChequeTroco(*c, S("01"), cheque("200", "0001", "00012"), {}, false),
                 shell::ErroNegocio);
    EXPECT_THROW(PExcluiChequeTroco(*c, S("01"), cheque("200", "0001", "00012")), shell::ErroNegocio);
    PExcluiChequeTroco(*c, S("01"), cheque("102", "0001", "00012"));
    c->executar(S("UPDATE CHEQUETROCO SET EMITIDO = NULL WHERE NUMCHEQUE = '101'"));
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.relogio = [] { return QDateTime(QDate(2026, 3, 15), QTime(18, 0)); };
    PPreparaListaCheques(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
    ASSERT_TRUE(pf.FIniciaImpressao());
    PImprimeListaCheques(pf, FChequesTroco(*c));
    pf.PNovaPagina();
    pf.PFinaliza();
    comparaComDados(S("cheques_troco.txt"), pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n');
    EXPECT_FALSE(c->emTransacao());
}

// One workstation of the race below: cheques 300 to 309 of the shared account.
TEST(ChequeTrocoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("MesmasFolhasUmaVezCada");
    auto c = teste::conexaoDoFilho();
    for (int n = 300; n < 310; ++n) {
        try {
            PGravaChequeTroco(*c, S("01"), cheque(QByteArray::number(n).constData(), "0001", "00012"), {},
                              true);
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Cheque Troco já cadastrado."));
        }
    }
}

TEST(ChequeTrocoConcorrente, MesmasFolhasUmaVezCada)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaCheques(*cx);
    teste::rodaFilhos(QStringLiteral("ChequeTrocoConcorrente.ProcessoFilho"), banco.parametros().banco, 3, 1);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*), COUNT(DISTINCT NUMCHEQUE) FROM CHEQUETROCO WHERE "
                                        "NUMCHEQUE STARTING '3'")),
              QStringList{S("10|10")});
}

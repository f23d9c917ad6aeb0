// The invoicing's small pieces on a real database: the credit limit of the typed instalments, the
// walk-in recipient's checks and when its dialog opens, the default observation texts, the pump
// fills an invoice may take.
#include "billing/parcelas/Abastecimentos.h"
#include "billing/parcelas/DadosClienteAv.h"
#include "billing/parcelas/ObservacoesNota.h"
#include "billing/parcelas/ParcelasRec.h"
#include "billing/parcelas/tests/support/AbastecimentosTeste.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace faturamento;

class FaturaPequenos : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        banco = new teste::BancoTeste();
        cx = banco->conectar().release();
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRO') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'BAIRRO') MATCHING "
                 "(CODEMPRESA)",
                 // 500 of limit, 300 open: 200 available.
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000001', 'COM LIMITE', "
                 "500)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, LIMITECREDITO) VALUES ('00000002', 'SEM LIMITE', 0)",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'CONSUMIDOR')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) VALUES ('01', '00000001', 'DP', "
                 "'1', "
                 "'1', '2026-04-01', 300, 0, 0, 0, '01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                 "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) VALUES ('01', '00000002', 'DP', "
                 "'1', "
                 "'1', '2026-04-01', 9000, 0, 0, 0, '01')",
                 "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('03550', 'SAO PAULO', "
                 "'SP') "
                 "MATCHING (CODCIDADE)",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    static void TearDownTestSuite()
    {
        delete cx;
        delete banco;
    }
    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.CodEmpresaAtual = S("01");
        s.DataMovAtual = S("10/03/2026");
        return s;
    }
    static void regra(const char *valor)
    {
        cx->executar(S("UPDATE PARAFAT SET CHECALIMITECLIENTE = :P"), {{S("P"), S(valor)}});
    }

    static inline teste::BancoTeste *banco = nullptr;
    static inline db::Conexao *cx = nullptr;
};

TEST_F(FaturaPequenos, LimiteDeCreditoPelaRegraDosParametros)
{
    struct Caso
    {
        const char *regra, *cliente, *valor;
        SituacaoLimite situacao;
    } casos[] = {
        {"P", "00000001", "300.00", SituacaoLimite::Recusado},
        {"S", "00000001", "300.00", SituacaoLimite::PedeLiberacao},
        {"N", "00000001", "300.00", SituacaoLimite::Livre},
        {"", "00000001", "300.00", SituacaoLimite::Livre},
        {"P", "00000001", "200.00", SituacaoLimite::Livre}, // exactly what is available
        {"P", "00000002", "300.00", SituacaoLimite::Livre}, // no limit registered
        {"p", "00000001", "300.00", SituacaoLimite::Recusado},
        {"P", "1", "300.00", SituacaoLimite::Recusado}, // the code as typed, padded
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.regra) + " " + c.cliente + " " + c.valor);
        regra(c.regra);
        const ChecagemLimite l = FChecaLimiteParcelas(*cx, sessao(), S(c.cliente), D(c.valor));
        EXPECT_EQ(l.situacao, c.situacao);
        if (c.situacao == SituacaoLimite::Recusado) {
            EXPECT_EQ(l.texto,
                      S("Limite de crédito do cliente excedido.\rCrédito disponível: 200,00\rValor a "
                        "receber: 300,00"));
        }
        if (c.situacao == SituacaoLimite::PedeLiberacao) {
            EXPECT_TRUE(l.texto.endsWith(S("\rInforme a senha de liberação.")));
        }
    }
    regra("N");
}

TEST_F(FaturaPequenos, LiberacaoDoLimitePelaSenhaDeLiberacao)
{
    seguranca::PDefineSenhaLiberacao(*cx, QString());
    // None configured: nothing releases, not even an empty text.
    EXPECT_EQ(FConfereLiberacaoLimite(*cx, QString()).texto, S("Senha de liberação inválida."));
    EXPECT_TRUE(FConfereLiberacaoLimite(*cx, S("QUALQUER")).recusada());
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB123"));
    EXPECT_TRUE(FConfereLiberacaoLimite(*cx, S("LIB123")).aceita());
    EXPECT_TRUE(FConfereLiberacaoLimite(*cx, S("LIB124")).recusada());
    seguranca::PDefineSenhaLiberacao(*cx, QString());
}

TEST_F(FaturaPequenos, DialogoDoConsumidorAbrePelosParametros)
{
    struct Caso
    {
        const char *gera, *clienteAv, *cliente;
        bool forcar, abre;
    } casos[] = {
        {"S", "00000099", "00000099", false, true},  {"N", "00000099", "00000099", false, false},
        {"S", "00000099", "00000001", false, false}, {"S", "", "00000001", false, false},
        {"N", "00000099", "00000001", true, true}, // "&Dados Cliente"
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.gera) + " " + c.cliente);
        cx->executar(S("UPDATE PARAFAT SET GERANFCLIENTEAV = :G, CLIENTEAV = :C"),
                     {{S("G"), S(c.gera)}, {S("C"), S(c.clienteAv)}});
        EXPECT_EQ(FAbreDadosClienteAv(*cx, S(c.cliente), c.forcar), c.abre);
    }
}

TEST(DadosClienteAvSemColuna, SemACelulaOAvulsoFicaDesligado)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(S("UPDATE PARAFAT SET CLIENTEAV = '00000099'"));
    c->executar(S("ALTER TABLE PARAFAT DROP GERANFCLIENTEAV"));
    auto outra = banco.conectar(); // the catalogue as a new connection reads it
    EXPECT_FALSE(FAbreDadosClienteAv(*outra, S("00000099"), false));
    EXPECT_FALSE(FAbreDadosClienteAv(*outra, S("00000099"), true));
}

TEST_F(FaturaPequenos, DestinatarioConferidoComoNoCadastroDeClientes)
{
    cx->executar(S("UPDATE PARACAD SET BLOQCGCINVCLI = 'S', BLOQIEINVCLI = 'N'"));
    struct Caso
    {
        const char *campo, *valor, *texto, *corrigido;
    } casos[] = {
        {"Nome", "  ", "Nome não pode ficar em branco.", ""},
        {"Estado", "", "O estado não pode ficar em branco.", ""},
        {"Estado", "xx", "O estado não está cadastrado.", ""},
        {"Estado", "sp", "", "SP"},
        {"CodCidade", "3550", "", "03550"},
        {"CodCidade", "9999", "Código da cidade não cadastrada.", ""},
        {"Cep", "01310-100", "", "01310100"},
        {"Cep", "0131", "CEP inválido.", "0131"},
        {"Cep", "", "", ""},
        {"CGCCPF", "111.444.777-35", "", "11144477735"},
        {"CGCCPF", "111.444.777-36", "CPF inválido.", ""},
        {"CGCCPF", "1114447", "CNPJ/CPF incompleto.", "1114447"},
        {"InscEst", "ISENTO", "", "ISENTO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
        DestinatarioNota d;
        d.estado = S("SP");
        d.pessoaFJ = S("F");
        QString *alvo = QLatin1String(c.campo) == u"Nome"        ? &d.nome
                        : QLatin1String(c.campo) == u"Estado"    ? &d.estado
                        : QLatin1String(c.campo) == u"CodCidade" ? &d.codCidade
                        : QLatin1String(c.campo) == u"Cep"       ? &d.cep
                        : QLatin1String(c.campo) == u"CGCCPF"    ? &d.cgcCpf
                                                                 : &d.inscEst;
        *alvo = S(c.valor);
        const shell::Recusa r = FVerificaDestinatario(*cx, S(c.campo), d);
        EXPECT_EQ(r.texto, S(c.texto));
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S(c.campo));
        }
        EXPECT_TRUE(r.pagina.isEmpty());
        EXPECT_EQ(*alvo, S(c.corrigido));
    }
    cx->executar(S("UPDATE PARACAD SET BLOQCGCINVCLI = 'N'"));
}

TEST_F(FaturaPequenos, DestinatarioInteiroNaoTocaOCadastro)
{
    DestinatarioNota d;
    d.nome = S("JOAO DA SILVA");
    d.estado = S("SP");
    d.codCidade = S("3550");
    d.cep = S("01310-100");
    d.cgcCpf = S("11.222.333/0001-81");
    d.inscEst = S("ISENTO");
    const shell::Recusa r = FValidaDestinatario(*cx, d);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(d.codCidade, S("03550"));
    EXPECT_EQ(d.cgcCpf, S("11222333000181"));
    EXPECT_EQ(d.pessoaFJ, S("J"));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOME, CGCCPF FROM CLIENTE WHERE CODCLIENTE = '00000099'")),
              QStringList{S("CONSUMIDOR|")});
}

TEST_F(FaturaPequenos, ObservacoesIdaEVoltaEFilialComPrecedencia)
{
    PGravaObservacoesNota(*cx, {S("OBS PADRAO\r\nSEGUNDA LINHA"), S("DADOS PADRAO")});
    const ObservacoesNota lidas = FLeObservacoesNota(*cx);
    EXPECT_EQ(lidas.observacao, S("OBS PADRAO\r\nSEGUNDA LINHA"));
    EXPECT_EQ(lidas.dadosAdicionais, S("DADOS PADRAO"));

    cx->executar(
        S("UPDATE FILIAIS SET OBSERVACAONF = 'OBS DA FILIAL', DADOSADICNF = NULL WHERE CODEMPRESA = '02'"));
    struct Caso
    {
        const char *empresa, *observacao, *dados;
    } casos[] = {{"01", "OBS PADRAO\r\nSEGUNDA LINHA", "DADOS PADRAO"},
                 {"02", "OBS DA FILIAL", "DADOS PADRAO"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.empresa);
        EXPECT_EQ(FTextoBaseObservacao(*cx, S(c.empresa)), S(c.observacao));
        EXPECT_EQ(FTextoBaseDadosAdic(*cx, S(c.empresa)), S(c.dados));
    }
}

TEST(ConfereObservacoes, TextoMaiorQueAColunaRecusado)
{
    EXPECT_TRUE(FConfereObservacoesNota({QString(250, u'A'), QString(250, u'B')}).aceita());
    const shell::Recusa o = FConfereObservacoesNota({QString(251, u'A'), QString()});
    EXPECT_EQ(o.texto, S("O texto da observação pode ter no máximo 250 caracteres."));
    EXPECT_EQ(o.campo, S("Observacao"));
    EXPECT_EQ(FConfereObservacoesNota({QString(), QString(251, u'B')}).campo, S("DadosAdic"));
}

TEST(Abastecimentos, PendentesNaOrdemLidaComOsValoresDaLinha)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::insereAbastecimentos(*c);
    const std::vector<LinhaAbastecimento> linhas = FLinhasAbastecimento(*c);
    QStringList textos;
    for (const LinhaAbastecimento &l : linhas)
        textos << l.texto();
    EXPECT_EQ(textos, (QStringList{S("15/03/2012 - 08:30:00 - 00012 - 40,000"),
                                   S("15/03/2012 - 09:05:10 - 7 - 12,345"),
                                   S("16/03/2012 - 06:00:00 - 00001 - 1000,000")}));

    struct Caso
    {
        std::vector<bool> marcados;
        std::vector<const char *> bicos;
    } casos[] = {
        {{false, true, false}, {"7"}}, // a nozzle of one digit comes back whole
        {{true, false, true}, {"00012", "00001"}},
        {{false, false, false}, {}},
        {{}, {}},
    };
    for (const Caso &k : casos) {
        const std::unique_ptr<TColMvAbastecimento> col = FAbastecimentosMarcados(linhas, k.marcados);
        ASSERT_EQ(col->count(), int(k.bicos.size()));
        for (int i = 0; i < col->count(); ++i)
            EXPECT_EQ(col->FRetornaItem(i).FRetornaCodBico(), S(k.bicos[std::size_t(i)]));
    }
    const std::unique_ptr<TColMvAbastecimento> segundo =
        FAbastecimentosMarcados(linhas, {false, true, false});
    EXPECT_EQ(segundo->FRetornaItem(0).FRetornaData(), QDate(2012, 3, 15));
    EXPECT_EQ(segundo->FRetornaItem(0).FRetornaHora(), S("09:05:10"));
}

} // namespace

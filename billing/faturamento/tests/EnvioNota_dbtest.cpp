// The hand-off of an issued invoice: its recipient (COMPLNF), the export's embarkation (COMPLNFE),
// each result of the NF-e sending against what the authority says, and the RPS of a service invoice.
#include "billing/faturamento/EnvioNota.h"

#include "billing/faturamento/tests/support/EmissoresFalsos.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

using namespace faturamento;
using teste::linhasTexto;

class EnvioNota : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI) VALUES ('00001', "
             "'BELO HORIZONTE', 'MG', '3106200', '4123')");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI) VALUES ('00002', "
             "'CONTAGEM', 'MG', '3118601', '4305')");
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CODCIDADE) VALUES ('01', '00001') MATCHING "
             "(CODEMPRESA)");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CGCCPF, PESSOA_FJ, "
             "EMAIL) VALUES ('00000007', 'JOAO DA SILVA', 'RUA DO CLIENTE 10', 'CENTRO', '00002', 'MG', "
             "'12345678901', 'F', 'joao@exemplo.com')");
    }
    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }
    QStringList linhas(const char *sql) { return linhasTexto(*cx, QString::fromUtf8(sql)); }

    EntradaComplNF complemento(const char *numNf = "00000100", const char *serie = "U")
    {
        EntradaComplNF e;
        e.codEmpresa = S("01");
        e.numNf = S(numNf);
        e.serie = S(serie);
        e.codPedido = S("00000050");
        e.codCliente = S("00000007");
        e.eletronica = true;
        return e;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(EnvioNota, ClienteDaNotaTomaOEnderecoNFeSoComRuaENumero)
{
    struct Caso
    {
        const char *compclie; // ENDERECONFE, NUMERONFE, COMPLEMENTONFE; null: no row
        const char *endereco, *numero, *complemento;
    } casos[] = {
        {nullptr, "RUA DO CLIENTE 10", "", ""},
        {"'AV NFE', '55', 'SALA 2'", "AV NFE", "55", "SALA 2"},
        {"'AV NFE', '  ', 'SALA 2'", "RUA DO CLIENTE 10", "", ""},
        {"'   ', '55', ''", "RUA DO CLIENTE 10", "", ""},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM COMPCLIE");
        if (c.compclie)
            cx->executar(S("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) VALUES "
                           "('00000007', %1)")
                             .arg(S(c.compclie)));
        // The register's own street as typed after (the insert's trigger copies the NF-e address there).
        exec("UPDATE CLIENTE SET ENDERECO = 'RUA DO CLIENTE 10'");
        const ClienteNF k = PCarregaClienteNF(*cx, S("00000007"));
        EXPECT_EQ(k.valor(S("ENDERECO")), S(c.endereco)) << c.compclie;
        EXPECT_EQ(k.valor(S("NUMERONFE")), S(c.numero)) << c.compclie;
        EXPECT_EQ(k.valor(S("COMPLEMENTONFE")), S(c.complemento)) << c.compclie;
        EXPECT_EQ(k.valor(S("NOME")), S("JOAO DA SILVA"));
        EXPECT_EQ(k.registro.value(S("ENDERECO")), S("RUA DO CLIENTE 10"));
    }
}

TEST_F(EnvioNota, ComplementoSoQuandoODestinatarioMudouOuTransferencia)
{
    // Unchanged recipient: no row.
    ClienteNF k = PCarregaClienteNF(*cx, S("00000007"));
    EXPECT_FALSE(PGravaComplNF(*cx, k, complemento()));
    EXPECT_TRUE(linhas("SELECT NUMNF FROM COMPLNF").isEmpty());

    // A transfer between own branches without money writes it all the same (its XML goes there).
    EntradaComplNF t = complemento();
    t.transferenciaSemFinanceiro = true;
    EXPECT_TRUE(PGravaComplNF(*cx, k, t));
    EXPECT_EQ(linhas("SELECT NUMNF, SERIE, CODPEDIDO, NOME, ENDERECO FROM COMPLNF"),
              QStringList{S("00000100|U|00000050|JOAO DA SILVA|RUA DO CLIENTE 10")});
}

TEST_F(EnvioNota, DadosDoClienteAvulsoChegamAoComplementoDaNota)
{
    ClienteNF k = PCarregaClienteNF(*cx, S("00000007"));
    DestinatarioNota d;
    d.nome = S("MARIA AVULSA");
    d.endereco = S("RUA B 20");
    d.bairro = S("BARREIRO");
    d.codCidade = S("00001");
    d.estado = S("MG");
    d.cep = S("30640-000");
    d.cgcCpf = S("98765432100");
    d.fone = S("3133334444");
    d.email = S("maria@exemplo.com");
    d.pessoaFJ = S("F");
    PAplicaDestinatario(k, d);
    EXPECT_TRUE(PGravaComplNF(*cx, k, complemento()));
    EXPECT_EQ(linhas("SELECT NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, CGCCPF, FONE, EMAIL, PESSOA_FJ "
                     "FROM COMPLNF"),
              QStringList{S("MARIA AVULSA|RUA B 20|BARREIRO|00001|MG|30640-000|98765432100|3133334444|"
                            "maria@exemplo.com|F")});

    // Nothing typed: the register's data stand.
    ClienteNF nada = PCarregaClienteNF(*cx, S("00000007"));
    PAplicaDestinatario(nada, DestinatarioNota{});
    EXPECT_EQ(nada.campos, PCarregaClienteNF(*cx, S("00000007")).campos);
}

TEST_F(EnvioNota, ComplementoPorNumeroESerieNaoSobrescreveOutraSerie)
{
    ClienteNF k = PCarregaClienteNF(*cx, S("00000007"));
    k.campos.insert(S("NOME"), S("PRIMEIRO"));
    ASSERT_TRUE(PGravaComplNF(*cx, k, complemento("00000100", "U")));
    k.campos.insert(S("NOME"), S("SEGUNDO"));
    ASSERT_TRUE(PGravaComplNF(*cx, k, complemento("00000100", "2")));
    k.campos.insert(S("NOME"), S("PRIMEIRO CORRIGIDO"));
    ASSERT_TRUE(PGravaComplNF(*cx, k, complemento("00000100", "U")));
    EXPECT_EQ(linhas("SELECT SERIE, NOME FROM COMPLNF ORDER BY SERIE"),
              (QStringList{S("2|SEGUNDO"), S("U|PRIMEIRO CORRIGIDO")}));
    // Outside NF-e and NFS-e the NF-e fields stay out.
    EntradaComplNF semNfe = complemento("00000101");
    semNfe.eletronica = false;
    ASSERT_TRUE(PGravaComplNF(*cx, k, semNfe));
    EXPECT_EQ(linhas("SELECT COALESCE(EMAIL, '-') FROM COMPLNF WHERE NUMNF = '00000101'"),
              QStringList{S("-")});
}

TEST(FValidaEmbarque, ExportacaoPedeEstadoELocal)
{
    struct Caso
    {
        const char *cfop1, *cfop2, *uf, *local, *texto, *campo;
    } casos[] = {
        {"5102", "", "", "", "", ""},
        {"3102", "", "", "", "", ""},
        {"7101", "", "", "PORTO DE SANTOS", "Estado de embarque não pode ficar em branco!", "MostraEstado"},
        {"5102/7101", "", "SP", "  ", "Local de embarque não pode ficar em branco!", "LocalEmbarque"},
        {"5102", "7101", "", "X", "Estado de embarque não pode ficar em branco!", "MostraEstado"},
        {"7101", "", "SP", "PORTO DE SANTOS", "", ""},
    };
    for (const Caso &c : casos) {
        const shell::Recusa r = FValidaEmbarque(S(c.cfop1), S(c.cfop2), S(c.uf), S(c.local));
        EXPECT_EQ(r.texto, S(c.texto)) << c.cfop1 << c.cfop2;
        EXPECT_EQ(r.campo, S(c.campo)) << c.cfop1;
        EXPECT_EQ(r.pagina, r.recusada() ? S("Embarque") : QString());
    }
}

TEST_F(EnvioNota, EmbarqueGravadoLimpoOuMantido)
{
    auto grava = [&](const char *cfop, const char *uf, const char *local) {
        PGravaEmbarqueNFe(*cx, S("01"), S("00000100"), S("U"), S(cfop), {}, S(uf), S(local));
    };
    auto linha = [&] {
        return linhas("SELECT COALESCE(UFLOCEMBARQUE, '-'), COALESCE(NOMELOCEMBARQUE, '-'), "
                      "COALESCE(CHAVEACESSO, '-') FROM COMPLNFE WHERE NUMNF = '00000100'");
    };
    // A domestic sale without a row writes none.
    grava("5102", "", "");
    EXPECT_TRUE(linha().isEmpty());
    // An export inserts the row with the key and the embarkation only.
    grava("7101", "SP", "PORTO DE SANTOS");
    EXPECT_EQ(linha(), QStringList{S("SP|PORTO DE SANTOS|-")});
    exec("UPDATE COMPLNFE SET CHAVEACESSO = 'K'");
    grava("7101", "RJ", "PORTO DO RIO");
    EXPECT_EQ(linha(), QStringList{S("RJ|PORTO DO RIO|K")});
    // An import keeps it; a domestic sale empties it.
    grava("3102", "", "");
    EXPECT_EQ(linha(), QStringList{S("RJ|PORTO DO RIO|K")});
    grava("5102", "", "");
    EXPECT_EQ(linha(), QStringList{S("||K")});
    // A write that fails stops the hand-off with its reason.
    try {
        grava("7101", "SPX", "PORTO");
        FAIL() << "a state of three letters was written";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Não foi possível gravar os dados de embarque da NF-e: ")))
            << e.texto().toStdString();
    }
}

// The sending's results against the authority's answer, and the undo each one asks for.
TEST_F(EnvioNota, ResultadoDoEnvioDecideODesfazer)
{
    using S_ = SituacaoAutoridade;
    struct Caso
    {
        const char *resultado;
        S_ situacao;
        bool continua, consulta, desfaz, devolveNumero;
        const char *mensagem; // "" none; "pendente": thrown
    } casos[] = {
        {"", S_::NaoRecebida, true, false, false, false, ""},
        {"Chave", S_::NaoRecebida, false, false, false, false, ""},
        // Stopped by the clerk: kept pending, the authority not asked (it would say "not received").
        {"Pendente", S_::NaoRecebida, false, false, false, false, ""},
        {"Inconsistencia", S_::NaoRecebida, false, true, true, false, ""},
        {"Cancelar", S_::NaoRecebida, false, true, true, true, ""},
        {"Duplicidade de NF-e", S_::NaoRecebida, false, true, true, true, ""},
        {"Erro ao gerar XML: CFOP invalido", S_::NaoRecebida, false, true, true, true, ""},
        {"Falha na transmissao", S_::Autorizada, true, true, false, false,
         "A NF-e da nota fiscal 00000100 consta como autorizada na SEFAZ.\rA nota fiscal foi mantida."},
        {"Inconsistencia", S_::Autorizada, true, true, false, false,
         "A NF-e da nota fiscal 00000100 consta como autorizada na SEFAZ.\rA nota fiscal foi mantida."},
        {"Falha na transmissao", S_::Desconhecida, false, true, false, false, "pendente"},
        {"Inconsistencia", S_::Desconhecida, false, true, false, false, "pendente"},
    };
    for (const Caso &c : casos) {
        EmissorNfeFalso nfe;
        nfe.resultado = S(c.resultado);
        nfe.situacao = c.situacao;
        DesfazFaturamentoFalso desfaz;
        EntradaEnvioNota e;
        e.codEmpresa = S("01");
        e.numNf = S("00000100");
        e.serie = S("U");
        e.codPedido = S("00000050");
        e.emiteNFe = true;
        e.cfopCabec = S("5102");
        const std::string rotulo = std::string(c.resultado) + " / " + std::to_string(int(c.situacao));
        if (QByteArray(c.mensagem) == "pendente") {
            try {
                FEnviaNFe(*cx, e, nfe, desfaz);
                ADD_FAILURE() << rotulo << ": not left pending";
            } catch (const shell::ErroNegocio &x) {
                EXPECT_EQ(x.texto(),
                          S("Não foi possível confirmar na SEFAZ a situação da NF-e da nota fiscal "
                            "00000100.\rA nota fiscal foi mantida, pendente de envio: envie novamente "
                            "ou, confirmada a situação, cancele o faturamento."));
            }
            EXPECT_TRUE(desfaz.chamadas.empty()) << rotulo;
            continue;
        }
        const ResultadoEnvio r = FEnviaNFe(*cx, e, nfe, desfaz);
        EXPECT_EQ(r.continua, c.continua) << rotulo;
        EXPECT_EQ(r.desfeito, c.desfaz) << rotulo;
        EXPECT_EQ(r.mensagem, S(c.mensagem)) << rotulo;
        EXPECT_EQ(nfe.chamadas.first(), S("envia 01 00000100 U danfe cobranca")) << rotulo;
        EXPECT_EQ(nfe.chamadas.contains(S("situacao 00000100")), c.consulta) << rotulo;
        ASSERT_EQ(desfaz.chamadas.size(), c.desfaz ? 1u : 0u) << rotulo;
        if (c.desfaz) {
            const ArgumentosCancelamento &a = desfaz.chamadas.front();
            EXPECT_EQ(QStringList({a.codEmpresa, a.tipoPedido, a.motivo, a.serie, a.numNf, a.codPedido}),
                      QStringList({S("01"), S("51"), S(""), S("U"), S("00000100"), S("00000050")}));
            EXPECT_EQ(std::vector<bool>(
                          {a.variosPedidos, a.opcao2, a.opcao3, a.devolveNumero, a.cancelaEletronico}),
                      std::vector<bool>({false, true, true, c.devolveNumero, false}))
                << rotulo;
        }
    }
}

TEST_F(EnvioNota, SemNFeUnicaOuSemImprimirNadaEEnviado)
{
    struct Caso
    {
        bool emiteNFe, serieD, imprimir;
    } casos[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const Caso &c : casos) {
        EmissorNfeFalso nfe;
        nfe.resultado = S("Cancelar");
        DesfazFaturamentoFalso desfaz;
        EntradaEnvioNota e;
        e.codEmpresa = S("01");
        e.numNf = S("00000100");
        e.serie = S("U");
        e.emiteNFe = c.emiteNFe;
        e.serieD = c.serieD;
        e.imprimir = c.imprimir;
        e.cfopCabec = S("7101"); // not even the embarkation is checked or written
        EXPECT_TRUE(FEnviaNFe(*cx, e, nfe, desfaz).continua);
        EXPECT_TRUE(nfe.chamadas.isEmpty());
        EXPECT_TRUE(desfaz.chamadas.empty());
    }
    EXPECT_TRUE(linhas("SELECT NUMNF FROM COMPLNFE").isEmpty());
}

TEST_F(EnvioNota, DesfazerQueFalhaNaoFechaComoDesfeito)
{
    struct Caso
    {
        bool resultado;
        const char *erro, *motivo;
    } casos[] = {
        {false, "", "o cancelamento não foi concluído."},
        {true, "Ocorreu um erro durante o cancelamento de faturamento:\rtitulo liquidado",
         "Ocorreu um erro durante o cancelamento de faturamento:\rtitulo liquidado"},
    };
    for (const Caso &c : casos) {
        EmissorNfeFalso nfe;
        nfe.resultado = S("Cancelar");
        DesfazFaturamentoFalso desfaz;
        desfaz.resultado = c.resultado;
        desfaz.erro = S(c.erro);
        EntradaEnvioNota e;
        e.codEmpresa = S("01");
        e.numNf = S("00000100");
        e.serie = S("U");
        e.emiteNFe = true;
        try {
            FEnviaNFe(*cx, e, nfe, desfaz);
            ADD_FAILURE() << "a failed undo was taken as done";
        } catch (const shell::ErroNegocio &x) {
            EXPECT_EQ(x.texto(),
                      S("O documento eletrônico da nota fiscal 00000100 não foi emitido e o faturamento "
                        "não pôde ser desfeito.\rMotivo: ") +
                          S(c.motivo));
        }
        EXPECT_EQ(desfaz.chamadas.size(), 1u);
    }
}

TEST_F(EnvioNota, ExportacaoGravaOEmbarqueAntesDoEnvio)
{
    EmissorNfeFalso nfe;
    DesfazFaturamentoFalso desfaz;
    EntradaEnvioNota e;
    e.codEmpresa = S("01");
    e.numNf = S("00000100");
    e.serie = S("U");
    e.emiteNFe = true;
    e.cfopCabec = S("7101");
    e.ufEmbarque = S("SP");
    e.localEmbarque = S("PORTO DE SANTOS");
    EXPECT_TRUE(FEnviaNFe(*cx, e, nfe, desfaz).continua);
    EXPECT_EQ(linhas("SELECT UFLOCEMBARQUE, NOMELOCEMBARQUE FROM COMPLNFE"),
              QStringList{S("SP|PORTO DE SANTOS")});
}

class NFSe : public EnvioNota
{
protected:
    void SetUp() override
    {
        EnvioNota::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'INSTALACAO')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000011', 'MANUTENCAO')");
        exec("INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES ('000010', "
             "'452', '0701')");
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, TOTALNF, VALORISSRETIDO, "
             "IRRF, TOTALISS, BASEISS, VLRRETPISCOFINS, INSSRETIDO, NUMERONFSE) VALUES ('01', '00000100', "
             "'S', "
             "'51', '00000050', 900, 50, 15, 50, 1000, 25, 10, '777')");
        exec("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, TOTALRATEADO, "
             "ALIQISS, "
             "VLRPIS, VLRCOFINS) VALUES ('01', '00000100', 'S', '000010', '0000', 2, 1234.5, 5, 6.5, 30)");
        exec("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, TOTALRATEADO, "
             "ALIQISS, "
             "VLRPIS, VLRCOFINS) VALUES ('01', '00000100', 'S', '000011', '0000', 1.5, 10, 5, 1, 2)");
        exec(
            "INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES ('01', '51', "
            "'00000050', '000011', 'MANUTENCAO PREVENTIVA')");
    }
    EntradaNFSe entrada() const
    {
        EntradaNFSe e;
        e.codEmpresa = S("01");
        e.numNf = S("00000100");
        e.serie = S("S");
        e.codPedido = S("00000050");
        e.codCliente = S("00000007");
        e.emissao = QDateTime(QDate(2026, 3, 10), QTime(14, 30, 0));
        return e;
    }
};

TEST_F(NFSe, RpsDaNotaDeServico)
{
    const TObjRPS r = FMontaRPS(*cx, entrada());
    // V = TOTALNF + IRRF + VALORISSRETIDO + VLRRETPISCOFINS + INSSRETIDO.
    EXPECT_EQ(r.campo("ValorServicos"), S("1000.00"));
    EXPECT_EQ(r.campo("Discriminacao"),
              S(" 2 INSTALACAO - R$1.234,50 ///  1,5 MANUTENCAO PREVENTIVA - R$10,00"));
    EXPECT_EQ(r.campo("ValorIr"), S("15.00"));
    EXPECT_EQ(r.campo("Aliquota"), S("0.05"));
    EXPECT_EQ(r.campo("ItemListaServico"), S("0701"));
    EXPECT_EQ(r.campo("CodigoTributacaoMunicipio"), S("452"));
    EXPECT_EQ(r.campo("IssRetido"), S("2"));
    EXPECT_EQ(r.campo("DataEmissao"), S("2026-03-10T14:30:00"));
    EXPECT_EQ(r.campo("StatusRPS"), S("1"));
    // No withholding: the client does not withhold PIS/COFINS.
    EXPECT_FALSE(r.campos().contains(S("ValorCsll")));
    EXPECT_EQ(r.campo("ValorPis"), S("0.00"));
    // The recipient from the register, without COMPLNF or COMPCLIE: street, number and complement empty.
    EXPECT_EQ(r.campo("CPFTomador"), S("12345678901"));
    EXPECT_FALSE(r.campos().contains(S("CNPJTomador")));
    EXPECT_EQ(r.campo("RazaoSocialTomador"), S("JOAO DA SILVA"));
    EXPECT_EQ(
        QStringList({r.campo("EnderecoTomador"), r.campo("NumeroTomador"), r.campo("ComplementoTomador")}),
        QStringList({S(""), S(""), S("")}));
    EXPECT_EQ(r.campo("NomeMunicipioCliente"), S("CONTAGEM"));
    EXPECT_EQ(r.campo("CodigoMunicipioServico"), S("3106200"));
    EXPECT_EQ(r.campo("CodigoSIAFIFilial"), S("4123"));
}

TEST_F(NFSe, RetencaoEComplementoDaNota)
{
    exec("UPDATE CLIENTE SET RETEMPISCONFIS = 'S', OPTANTESIMPLES = 'N', RETEMISS = 'S'");
    exec("DELETE FROM PARATLM");
    exec("INSERT INTO PARATLM (PERCCSLL) VALUES (1)");
    exec(
        "INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, NOME, ENDERECO, NUMERONFE, "
        "COMPLEMENTONFE, "
        "CODCIDADE, CGCCPF, PESSOA_FJ, CEP) VALUES ('01', '00000100', 'S', '00000050', 'EMPRESA X', 'RUA C', "
        "'9', 'LOJA', '00001', '11.222.333/0001-81', 'J', '32010-000')");
    const TObjRPS r = FMontaRPS(*cx, entrada());
    EXPECT_EQ(r.campo("ValorCsll"), S("10.00"));
    EXPECT_EQ(r.campo("ValorPis"), S("7.50"));
    EXPECT_EQ(r.campo("ValorCofins"), S("32.00"));
    EXPECT_EQ(r.campo("IssRetido"), S("1"));
    // Kept formatted by the register: the RPS takes the digits.
    EXPECT_EQ(r.campo("CNPJTomador"), S("11222333000181"));
    EXPECT_EQ(r.campo("CEPTomador"), S("32010000"));
    EXPECT_EQ(
        QStringList({r.campo("RazaoSocialTomador"), r.campo("EnderecoTomador"), r.campo("NumeroTomador"),
                     r.campo("ComplementoTomador"), r.campo("NomeMunicipioCliente")}),
        QStringList({S("EMPRESA X"), S("RUA C"), S("9"), S("LOJA"), S("BELO HORIZONTE")}));
}

TEST_F(NFSe, FalhaDesfazSemDevolverONumeroEPendenteSeMantem)
{
    struct Caso
    {
        const char *descricao, *erroCidade, *lotePendente;
        bool continua;
        const char *mensagem;
    } casos[] = {
        {nullptr, "", "", true, ""},
        {nullptr, "", "123", true,
         "Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns minutos, consulte o lote "
         "123, "
         "através da opção status NFS-e."},
        {nullptr, "Erro ao gerar o XML da NFS-e: municipio", "", false,
         "Erro ao gerar o XML da NFS-e: municipio"},
        {"longa", "", "", false, "Tamanho do campo \"Discriminação do Serviço\" excedido"},
    };
    for (const Caso &c : casos) {
        if (c.descricao) {
            // Eleven lines of 260 characters: the description passes 2000 at its eighth.
            exec("UPDATE PRDNCAD SET DESCLIVRE = LPAD('', 240, 'X')");
            for (int g = 1; g <= 10; ++g)
                cx->executar(
                    S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, "
                      "TOTALRATEADO) VALUES ('01', '00000100', 'S', '000011', :G, 1, 1)"),
                    {{S("G"), S("%1").arg(g, 4, 10, QLatin1Char('0'))}});
        }
        EmissorNfseFalso nfse;
        nfse.erro = S(c.erroCidade);
        nfse.lotePendente = S(c.lotePendente);
        DesfazFaturamentoFalso desfaz;
        const ResultadoEnvio r = FGeraNFSe(*cx, entrada(), nfse, desfaz);
        EXPECT_EQ(r.continua, c.continua) << c.mensagem;
        EXPECT_EQ(r.mensagem, S(c.mensagem));
        ASSERT_EQ(desfaz.chamadas.size(), c.continua ? 0u : 1u) << c.mensagem;
        if (!c.continua) {
            const ArgumentosCancelamento &a = desfaz.chamadas.front();
            EXPECT_FALSE(a.devolveNumero);
            EXPECT_TRUE(a.cancelaEletronico);
            EXPECT_EQ(QStringList({a.codEmpresa, a.tipoPedido, a.serie, a.numNf, a.codPedido}),
                      QStringList({S("01"), S("51"), S("S"), S("00000100"), S("00000050")}));
        }
        // The description's length error stops before the city is called.
        EXPECT_EQ(nfse.chamadas.isEmpty(), c.descricao != nullptr);
    }
}

TEST_F(NFSe, EmailSoQuandoPedidoImpressaoSempre)
{
    for (bool email : {true, false}) {
        EmissorNfseFalso nfse;
        PEnviaImprimeNFSe(*cx, S("01"), S("00000100"), S("S"), email, nfse);
        QStringList esperado;
        if (email)
            esperado << S("email [] 777 00000100 S");
        esperado << S("imprime [] 777 00000100 S");
        EXPECT_EQ(nfse.chamadas, esperado);
    }
}

} // namespace

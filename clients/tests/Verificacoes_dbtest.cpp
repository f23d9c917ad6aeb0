#include "clients/Verificacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace clientes;

namespace {

QString textos(const std::vector<shell::Aviso> &avisos)
{
    QStringList t;
    for (const shell::Aviso &a : avisos)
        t << a.texto;
    return t.join(u'|');
}

// A client form in Inclusão with every check satisfied, on a small fixture: state MG, city
// 00001, carrier 095 for the prefixes 91 to 99, a client 00000001 with a CPF and a country.
class VerificacoesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('EX')"));
        cx->executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')"));
        cx->executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, PREFIXO, PREFIXOFIM) "
                                    "VALUES ('095', 'OPERADORA', '91', '99')"));
        cx->executar(QStringLiteral(
            "INSERT INTO OPERADORASCEL (CODOPCEL, NOME, PREFIXO) VALUES ('088', 'UNICA', '88')"));
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES "
                                    "('00000001', 'OUTRO', '52998224725')"));
        cx->executar(QStringLiteral("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0058', 'PAIS')"));
        t.dataMovAtual = QStringLiteral("28/12/2026");
        t.campos = {{QStringLiteral("CodCliente"), QStringLiteral("00000002")},
                    {QStringLiteral("Dt_Cadastro"), QStringLiteral("10/12/2026")},
                    {QStringLiteral("Dt_ValCad"), QStringLiteral("  /  /    ")},
                    {QStringLiteral("Dt_Nascimento"), QStringLiteral("  /  /    ")},
                    {QStringLiteral("Nome"), QStringLiteral("MARIA")},
                    {QStringLiteral("LimiteCredito"), QStringLiteral("100")},
                    {QStringLiteral("Endereco"), QStringLiteral("RUA A")},
                    {QStringLiteral("Estado"), QStringLiteral("MG")},
                    {QStringLiteral("CodCidade"), QStringLiteral("1")},
                    {QStringLiteral("CodTipoPes"), QStringLiteral("F")},
                    {QStringLiteral("CGCCPF"), QStringLiteral("111.444.777-35")},
                    {QStringLiteral("InscEst"), QStringLiteral("ISENTO")}};
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    ParametrosCliente p;
    TelaCliente t;
    shell::MensageiroGravador mensagens;
};

TEST_F(VerificacoesTest, FormularioValidoPassa)
{
    const ResultadoChave r = FValidaDados(*cx, p, t);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(t.texto(QStringLiteral("CodCidade")), QStringLiteral("00001"));
    EXPECT_EQ(t.texto(QStringLiteral("EnderecoCob")), QStringLiteral("RUA A")); // taken from the main one
    EXPECT_EQ(t.texto(QStringLiteral("EstadoEnt")), QStringLiteral("MG"));
    // The copied state brings its city, so the delivery address is whole for an NF-e.
    EXPECT_EQ(t.texto(QStringLiteral("CodCidadeEnt")), QStringLiteral("00001"));
    EXPECT_EQ(t.texto(QStringLiteral("CodCidadeCob")), QStringLiteral("00001"));
}

// A state typed for the delivery keeps its own city, blank or not; only a copied state brings the
// main city, and only into a blank one.
TEST_F(VerificacoesTest, CidadeDeEntregaSoComOEstadoCopiado)
{
    cx->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'BETIM', 'MG')"));
    const struct
    {
        const char *estado, *cidade, *modo, *esperada;
    } casos[] = {{"MG", "", "I", ""}, {"", "2", "I", "00002"}, {"", "", "A", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.estado) + "/" + c.cidade + "/" + c.modo);
        TelaCliente tela = t;
        tela.modo = QString::fromLatin1(c.modo);
        tela.define(QStringLiteral("EstadoEnt"), QString::fromLatin1(c.estado));
        tela.define(QStringLiteral("CodCidadeEnt"), QString::fromLatin1(c.cidade));
        FValidaEstadoOutro(*cx, tela, QStringLiteral("Ent"));
        FValidaCidadeOutra(*cx, tela, QStringLiteral("Ent"));
        EXPECT_EQ(tela.texto(QStringLiteral("CodCidadeEnt")), QString::fromLatin1(c.esperada));
    }
}

TEST_F(VerificacoesTest, DocumentoCasos)
{
    const struct
    {
        const char *tipo, *estado, *documento, *bloqCgc, *bloqueia, *mensagem;
        bool passa;
        const char *tipoFinal;
        const char *avisos;
    } casos[] = {
        {"", "MG", "11144477735", "", "", "", true, "F", ""},
        {"", "MG", "11222333000181", "", "", "", true, "J", ""},
        {"J", "MG", "1122233300018", "", "", "CNPJ/CPF incompleto.", false, "J", ""},
        {"F", "MG", "1114447773", "", "", "CNPJ/CPF incompleto.", false, "F", ""},
        {"F", "EX", "1114447773", "", "", "", true, "F", ""}, // abroad: no length or digits test
        {"F", "MG", "11144477736", "", "", "", true, "F", "CPF inválido."},
        {"F", "MG", "11144477736", "S", "", "CPF inválido.", false, "F", ""},
        {"J", "MG", "11222333000182", "", "", "", true, "J", "CGC inválido."},
        {"F", "MG", "", "", "", "", true, "F", "Atenção: CNPJ/CPF está em branco."},
        {"F", "MG", "", "S", "", "CNPJ/CPF não pode ficar em branco.", false, "F", ""},
        // A CPF another client has: BLOQUEIACPFCGC decides.
        {"F", "MG", "529.982.247-25", "", "1", "", true, "F", "CPF já informado."},
        {"F", "MG", "529.982.247-25", "", "0", "CPF já informado.", false, "F", ""},
        {"F", "MG", "529.982.247-25", "", "2", "CPF já informado.", false, "F", ""},
        {"F", "MG", "529.982.247-25", "", "", "CPF já informado.", false, "F", ""},
        {"F", "MG", "529.982.247-25", "", "3", "", true, "F", ""},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.define(QStringLiteral("CodTipoPes"), QLatin1String(c.tipo));
        tela.define(QStringLiteral("Estado"), QLatin1String(c.estado));
        tela.define(QStringLiteral("CGCCPF"), QLatin1String(c.documento));
        p.bloqCgcInvCli = QLatin1String(c.bloqCgc);
        p.bloqueiaCpfCgc = QLatin1String(c.bloqueia);
        const ResultadoChave r = CGCCPFExit2(*cx, p, tela);
        const std::string caso =
            std::string(c.tipo) + "/" + c.estado + "/" + c.documento + "/" + c.bloqCgc + "/" + c.bloqueia;
        EXPECT_EQ(r.aceita(), c.passa) << caso;
        EXPECT_EQ(r.texto, S(c.mensagem)) << caso;
        EXPECT_EQ(textos(r.avisos), S(c.avisos)) << caso;
        EXPECT_EQ(tela.texto(QStringLiteral("CodTipoPes")), QLatin1String(c.tipoFinal)) << caso;
        if (r.recusada() && r.limpaCampo) {
            EXPECT_TRUE(tela.texto(QStringLiteral("CGCCPF")).isEmpty()) << caso;
        }
        if (r.recusada()) {
            EXPECT_EQ(r.pagina, PaginaDadosIniciais) << caso;
        }
    }
}

TEST_F(VerificacoesTest, BuscaPorDocumentoNaEntradaDaChave)
{
    p.obrigaLimiteCredito = QStringLiteral("S");
    TelaCliente chave;
    chave.modo = QStringLiteral("A");
    chave.entradaChave = true;
    chave.buscaPorCnpj = true;
    chave.campos = {{QStringLiteral("CGCCPF"), QStringLiteral("529.982.247-25")}};
    // Only the key checks run: the emptied limit is not refused.
    ResultadoChave r = FValidaDados(*cx, p, chave);
    EXPECT_FALSE(r.aceita());
    EXPECT_TRUE(r.texto.isEmpty()) << r.texto.toStdString();
    EXPECT_EQ(r.codigoEncontrado, QStringLiteral("00000001"));

    chave.define(QStringLiteral("CGCCPF"), QStringLiteral("111.444.777-35"));
    r = FValidaDados(*cx, p, chave);
    EXPECT_EQ(r.texto, S("Cliente não cadastrado."));
    EXPECT_TRUE(chave.texto(QStringLiteral("CGCCPF")).isEmpty());
}

TEST_F(VerificacoesTest, CodigoDoCliente)
{
    const struct
    {
        const char *modo, *codClienteEmp, *codigo, *mensagem, *final, *encontrado;
    } casos[] = {
        {"I", "", "1", "", "00000001", ""}, // generated codes: the save skips a taken one
        {"I", "M", "1", "Cliente já cadastrado.", "", ""},
        {"I", "M", "2", "", "00000002", ""},
        {"A", "", "2", "Código não cadastrado.", "", ""},
        {"A", "", "1", "", "00000001", "00000001"},
        {"C", "", "", "Código não pode ficar em branco.", "", ""},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.modo = QLatin1String(c.modo);
        tela.define(QStringLiteral("CodCliente"), QLatin1String(c.codigo));
        p.codClienteEmp = QLatin1String(c.codClienteEmp);
        const ResultadoChave r = CodClieExit2(*cx, p, tela);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.modo << " " << c.codClienteEmp << " " << c.codigo;
        EXPECT_EQ(tela.texto(QStringLiteral("CodCliente")), QLatin1String(c.final))
            << c.modo << " " << c.codigo;
        EXPECT_EQ(r.codigoEncontrado, QLatin1String(c.encontrado)) << c.modo << " " << c.codigo;
    }
}

TEST_F(VerificacoesTest, DatasELimite)
{
    const struct
    {
        const char *validade, *limite, *obriga, *mensagem, *campo;
    } casos[] = {
        {"10/12/2026", "100", "", "", ""}, // equal to the registration date
        {"09/12/2026", "100", "", "Validade do cadastro menor que a data do cadastro.", "Dt_ValCad"},
        {"32/12/2026", "100", "", "Data inválida.", "Dt_ValCad"},
        {"  /  /    ", "0", "S", "O limite de crédito deve ser maior que zero.", "LimiteCredito"},
        {"  /  /    ", "0", "", "", ""},
        {"  /  /    ", "-1", "", "Limite de crédito não pode ser menor que zero.", "LimiteCredito"},
        {"  /  /    ", "abc", "S", "Valor inválido no campo Limite de Crédito.", "LimiteCredito"},
        {"  /  /    ", "1,2,3", "", "Valor inválido no campo Limite de Crédito.", "LimiteCredito"},
        // thousands dots and the keypad dot are an amount (read as 0 or as 1.5 before)
        {"  /  /    ", "1.500,00", "S", "", ""},
        {"  /  /    ", "1.500", "S", "", ""},
        {"  /  /    ", "12.50", "S", "", ""},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.define(QStringLiteral("Dt_ValCad"), QLatin1String(c.validade));
        tela.define(QStringLiteral("LimiteCredito"), QLatin1String(c.limite));
        p.obrigaLimiteCredito = QLatin1String(c.obriga);
        const ResultadoChave r = FValidaDados(*cx, p, tela);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.validade << " " << c.limite << " " << c.obriga;
        EXPECT_EQ(r.campo, QLatin1String(c.campo)) << c.validade << " " << c.limite;
        if (QLatin1String(c.campo) == u"LimiteCredito") {
            EXPECT_EQ(tela.texto(QStringLiteral("LimiteCredito")), QStringLiteral("0"));
        }
    }
    TelaCliente vazia = t;
    vazia.define(QStringLiteral("Dt_Cadastro"), QStringLiteral("  /  /    "));
    EXPECT_EQ(Dt_CadastroExit2(vazia).texto, S("Esta data não pode ficar em branco."));
    EXPECT_EQ(vazia.texto(QStringLiteral("Dt_Cadastro")), QStringLiteral("28/12/2026"));
}

TEST(LimiteCredito, LidoComoUmValor)
{
    const struct
    {
        const char *texto;
        std::optional<Decimal> valor;
    } casos[] = {{"1.500,00", D("1500")}, {"1.500", D("1500")}, {"12.50", D("12.5")},
                 {"2.5", D("2.5")},       {"", D("0")},         {"1.50.0", std::nullopt}};
    for (const auto &c : casos)
        EXPECT_EQ(FLeLimiteCredito(S(c.texto)), c.valor) << c.texto;
}

TEST_F(VerificacoesTest, InscricaoEstadual)
{
    const struct
    {
        const char *tipo, *estado, *inscricao, *bloqIe, *mensagem, *avisos;
    } casos[] = {
        {"J", "MG", "ISENTO", "S", "", ""},
        {"J", "EX", "QUALQUER", "S", "", ""},
        {"F", "MG", "123", "S", "", ""}, // a natural person passes with any text
        {"J", "MG", "123", "S", "Inscrição estadual inválida para o estado.", ""},
        {"J", "MG", "123", "", "", "Inscrição estadual inválida para o estado."},
        {"J", "MG", "", "S", "Inscrição estadual não pode ficar em branco.", ""},
        {"J", "MG", "", "", "", "Atenção: Inscrição estadual está em branco."},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.define(QStringLiteral("CodTipoPes"), QLatin1String(c.tipo));
        tela.define(QStringLiteral("Estado"), QLatin1String(c.estado));
        tela.define(QStringLiteral("InscEst"), QLatin1String(c.inscricao));
        p.bloqIeInvCli = QLatin1String(c.bloqIe);
        const shell::Recusa r = InscEstExit2(p, tela);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.estado << " " << c.inscricao;
        EXPECT_EQ(textos(r.avisos), S(c.avisos)) << c.estado << " " << c.inscricao;
    }
}

TEST_F(VerificacoesTest, CelularEOperadora)
{
    const struct
    {
        const char *ddd, *celular, *operadora;
        bool malaDireta;
        const char *mensagem, *campo;
    } casos[] = {
        {"31", "95551234", "95", false, "", ""},
        {"31", "90551234", "95", false, "Número de celular fora da faixa de prefixos da operadora.",
         "CodOpCel"},
        {"31", "99551234", "095", false, "", ""},
        {"31", "88551234", "88", false, "", ""},
        {"31", "89551234", "88", false, "", ""}, // only the lower bound without an end
        {"31", "87551234", "88", false, "Número de celular fora da faixa de prefixos da operadora.",
         "CodOpCel"},
        {"31", "95551234", "7", false, "Operadora de celular não cadastrada.", "CodOpCel"},
        {"31", "95551234", "X", false, "Código de operadora de celular inválido.", "CodOpCel"},
        {"31", "95", "", false, "Número de celular inválido.", "PrefixCelular"},
        {"", "95551234", "", true, "Se informar o celular deverá também informar seu código DDD.",
         "PrefixCelular"},
        {"", "95551234", "", false, "", ""},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.define(QStringLiteral("PrefixCelular"), QLatin1String(c.ddd));
        tela.define(QStringLiteral("Celular"), QLatin1String(c.celular));
        tela.define(QStringLiteral("CodOpCel"), QLatin1String(c.operadora));
        tela.malaDireta = c.malaDireta;
        const ResultadoChave r = FValidaDados(*cx, p, tela);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.celular << " " << c.operadora;
        EXPECT_EQ(r.campo, QLatin1String(c.campo)) << c.celular << " " << c.operadora;
        if (r.recusada()) {
            EXPECT_TRUE(tela.texto(r.campo).isEmpty()) << c.celular << " " << c.operadora;
        }
    }
    // The carrier found from the number.
    EXPECT_EQ(FOperadoraDoCelular(*cx, QStringLiteral("95551234")), QStringLiteral("095"));
    EXPECT_EQ(FOperadoraDoCelular(*cx, QStringLiteral("88551234")), QStringLiteral("088"));
    EXPECT_EQ(FOperadoraDoCelular(*cx, QStringLiteral("90551234")), QString());
    EXPECT_EQ(FOperadoraDoCelular(*cx, QStringLiteral("95")), QString());
}

// What the clerk is shown for each refusal of Ok: the text in an "Alerta" box of its kind (a
// warning or an exclamation), the page brought forward, the field focused and whether it is cleared.
TEST_F(VerificacoesTest, PesquisasEEnderecos)
{
    p.usaNotaEletronica = true;
    p.usaREDF = true;
    using K = shell::TipoMensagem;
    const struct
    {
        const char *campo, *valor, *mensagem, *pagina;
        K tipo;
        bool limpa;
    } casos[] = {
        {"CodClasCli", "7", "Status inválido.", "Complementares", K::Exclamacao, true},
        {"CodRota", "1", "Rota não cadastrada.", "Complementares", K::Exclamacao, true},
        {"CtCtBred", "A1", "Conta contábil inválida.", "Complementares", K::Exclamacao, true},
        {"CtCtBred", "15", "Conta contábil não cadastrada.", "Complementares", K::Exclamacao, true},
        {"CodTVenda", "9", "Tipo de venda não cadastrado.", "", K::Aviso, false},
        {"CodPais", "58", "", "", K::Aviso, false},
        {"CodPais", "59", "Código não cadastrado!", "Dados Iniciais", K::Aviso, true},
        {"EstadoCob", "XX", "Estado não cadastrado.", "Cobrança/Entrega/Nfe", K::Exclamacao, true},
        {"CodCidadeEnt", "2", "Cidade não cadastrada.", "Cobrança/Entrega/Nfe", K::Exclamacao, true},
        {"EnderecoNfe", "", "Endereço não pode ficar em branco.", "Cobrança/Entrega/Nfe", K::Aviso, false},
        {"NumeroNfe", "123456", "Número não pode ter mais do que 5 caracteres.", "Cobrança/Entrega/Nfe",
         K::Aviso, false},
        {"Bairro", "", "Bairro não pode ficar em branco.", "Dados Iniciais", K::Aviso, false},
        {"Nome", " ", "O nome não pode ficar em branco.", "Dados Iniciais", K::Exclamacao, false},
        {"CodFornec", "1", "Fornecedor inválido.", "Complementares", K::Aviso, true},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        tela.define(QStringLiteral("Bairro"), QStringLiteral("CENTRO"));
        tela.define(QStringLiteral("EnderecoNfe"), QStringLiteral("RUA A"));
        tela.define(QStringLiteral("NumeroNfe"), QStringLiteral("1"));
        tela.define(QStringLiteral("ComplementoNfe"), QStringLiteral("CASA"));
        tela.define(QLatin1String(c.campo), QLatin1String(c.valor));
        const ResultadoChave r = FValidaDados(*cx, p, tela);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.campo << " " << c.valor;
        EXPECT_EQ(r.pagina, S(c.pagina)) << c.campo << " " << c.valor;
        if (!*c.mensagem)
            continue;
        EXPECT_EQ(r.campo, QLatin1String(c.campo)) << c.campo << " " << c.valor;
        EXPECT_EQ(r.tipo, c.tipo) << c.campo << " " << c.valor;
        EXPECT_EQ(r.titulo, S("Alerta")) << c.campo << " " << c.valor;
        EXPECT_EQ(r.limpaCampo, c.limpa) << c.campo << " " << c.valor;
        EXPECT_EQ(tela.texto(r.campo).isEmpty(), c.limpa || !*c.valor) << c.campo << " " << c.valor;
    }
    TelaCliente tela = t;
    tela.define(QStringLiteral("CodPais"), QStringLiteral("58"));
    EXPECT_TRUE(FValidaPais(*cx, tela).aceita());
    EXPECT_EQ(tela.texto(QStringLiteral("CodPais")), QStringLiteral("0058"));
}

// A supplier of another CNPJ/CPF is refused with the question until the clerk agreed to it.
TEST_F(VerificacoesTest, FornecedorDeOutroDocumentoSoComConcordancia)
{
    cx->executar(QStringLiteral(
        "INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000001', 'FORN', '11222333000181')"));
    TelaCliente tela = t;
    tela.define(QStringLiteral("CodFornec"), QStringLiteral("1"));
    const shell::Recusa r = CodFornecExit2(*cx, tela);
    EXPECT_FALSE(r.aceita());
    EXPECT_EQ(r.texto,
              S("CNPJ/CPF do fornecedor difere do CNPJ/CPF do cliente.\rDeseja usá-lo mesmo assim?"));
    EXPECT_EQ(r.campo, QStringLiteral("CodFornec"));
    EXPECT_EQ(r.pagina, S("Complementares"));
    tela.fornecedorOutroDocumento = true;
    EXPECT_TRUE(CodFornecExit2(*cx, tela).aceita());
    EXPECT_EQ(tela.texto(QStringLiteral("CodFornec")), QStringLiteral("000001"));
    EXPECT_EQ(tela.texto(QStringLiteral("MostraFornecedor")), QStringLiteral("FORN"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// An Alteração that moves the main address: a delivery address that differs is emptied on Yes
// and then takes the new main address; a billing address equal to the new one is not asked about.
TEST_F(VerificacoesTest, EnderecosDaAlteracao)
{
    cx->executar(QStringLiteral(
        "UPDATE CLIENTE SET ENDERECO = 'RUA VELHA', ESTADO = 'MG' WHERE CODCLIENTE = '00000001'"));
    for (const bool sim : {true, false}) {
        mensagens.limpa();
        TelaCliente tela = t;
        tela.modo = QStringLiteral("A");
        tela.define(QStringLiteral("CodCliente"), QStringLiteral("00000001"));
        tela.define(QStringLiteral("EnderecoEnt"), QStringLiteral("RUA DA ENTREGA"));
        for (const char *parte : {"Endereco", "Bairro", "CodCidade", "Estado", "Cep"})
            tela.define(QLatin1String(parte) + QStringLiteral("Cob"), tela.texto(QLatin1String(parte)));
        const std::vector<PerguntaEndereco> perguntas = FEnderecosAlterados(*cx, tela);
        ASSERT_EQ(perguntas.size(), 1u);
        EXPECT_EQ(perguntas[0].pergunta,
                  S("Deseja que o endereço de entrega seja o mesmo do endereço principal?"));
        if (sim)
            PEsvaziaEndereco(tela, perguntas[0].sufixo);
        PCopiaEndereco(tela);
        EXPECT_TRUE(mensagens.textos().isEmpty());
        EXPECT_EQ(tela.texto(QStringLiteral("EnderecoEnt")),
                  sim ? QStringLiteral("RUA A") : QStringLiteral("RUA DA ENTREGA"));
        EXPECT_EQ(tela.texto(QStringLiteral("EnderecoCob")), QStringLiteral("RUA A"));
    }
    // The main address as stored: nothing is asked.
    mensagens.limpa();
    TelaCliente igual = t;
    igual.modo = QStringLiteral("A");
    igual.define(QStringLiteral("CodCliente"), QStringLiteral("00000001"));
    igual.define(QStringLiteral("Endereco"), QStringLiteral("RUA VELHA"));
    igual.define(QStringLiteral("CodCidade"), QString());
    EXPECT_TRUE(FEnderecosAlterados(*cx, igual).empty());
}

TEST_F(VerificacoesTest, PrazosEFormasLiberados)
{
    EXPECT_EQ(FMontaLiberados({QStringLiteral("001 - A VISTA"), QStringLiteral("002 - 30 DIAS")}, 3),
              QStringLiteral("001/002/"));
    EXPECT_EQ(FMontaLiberados({QStringLiteral("01 - DINHEIRO")}, 2), QStringLiteral("01/"));
    EXPECT_EQ(FMontaLiberados({}, 3), QString());
    EXPECT_TRUE(FEstaLiberado(QStringLiteral("001/002/"), QStringLiteral("002")));
    EXPECT_FALSE(FEstaLiberado(QStringLiteral("001/002/"), QStringLiteral("003")));
    const struct
    {
        int prazos, formas;
        bool passa;
    } casos[] = {{10, 13, true}, {11, 0, false}, {0, 14, false}, {0, 0, true}};
    for (const auto &c : casos) {
        const shell::Recusa r = FVerificaSelecoes(c.prazos, c.formas);
        EXPECT_EQ(r.aceita(), c.passa) << c.prazos << " " << c.formas;
        EXPECT_EQ(r.texto, c.passa ? QString()
                                   : S("O número máximo de seleções foi excedido. Selecione até 10 prazos e "
                                       "até 13 formas."));
    }
}

TEST_F(VerificacoesTest, CamposDoCadastro)
{
    const struct
    {
        const char *campo, *valor, *mensagem, *final;
    } casos[] = {
        {"TipoCliente", "8", "Tipo de cliente não existente.", ""},
        {"TipoCliente", "7", "", "7"},
        {"TipoCliente", "0", "", "0"},
        {"TipoCliente", "", "", ""},
        {"VencCartao1", "7", "", "07"},
        {"VencCartao1", "31", "", "31"},
        {"VencCartao2", "0", "O vencimento tem que ser menor que 31 e maior que zero.", ""},
        {"VencCartao2", "32", "O vencimento tem que ser menor que 31 e maior que zero.", ""},
        {"VencCartao1", "1A", "O vencimento só pode conter números.", ""},
        {"CartaoCredito1", "12X4", "O cartão só pode conter números.", ""},
        {"CartaoCredito2", "1234", "", "1234"},
    };
    for (const auto &c : casos) {
        TelaCliente tela = t;
        const QString campo = QLatin1String(c.campo);
        tela.define(campo, QLatin1String(c.valor));
        const int cartao = campo.endsWith(u'2') ? 2 : 1;
        const shell::Recusa r = campo == u"TipoCliente"           ? TipoClienteExit2(tela)
                                : campo.startsWith(u"VencCartao") ? FValidaVencimentoCartao(tela, cartao)
                                                                  : FValidaCartao(tela, cartao);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.campo << " " << c.valor;
        EXPECT_EQ(tela.texto(campo), QLatin1String(c.final)) << c.campo << " " << c.valor;
    }
    EXPECT_EQ(FPrazoProtesto(QStringLiteral("-3")), QStringLiteral("0"));
    EXPECT_EQ(FPrazoProtesto(QStringLiteral("5")), QStringLiteral("5"));
}

TEST_F(VerificacoesTest, NotaEletronicaDaInstalacao)
{
    EXPECT_FALSE(FUsaNotaEletronica(*cx));
    cx->executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '')"));
    EXPECT_FALSE(FUsaNotaEletronica(*cx));
    cx->executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2'"));
    EXPECT_TRUE(FUsaNotaEletronica(*cx));
}

} // namespace

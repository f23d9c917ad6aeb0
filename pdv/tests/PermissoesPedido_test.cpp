#include "pdv/ListasPdv.h"
#include "pdv/PermissoesPedido.h"

#include "shell/inicio/NiveisAcesso.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

TEST(PermissoesPedido, UsuariosDasTeclasF11EF12)
{
    struct Caso
    {
        const char *lista, *usuario;
        bool permite;
    } casos[] = {
        {"", "JOAO", true},        {"   ", "JOAO", true},
        {"/JOAO/", "JOAO", true},  {"/ANA//JOAO/", "JOAO", true},
        {"/JOAO/", "JOA", false},  {"/JOAOZINHO/", "JOAO", false},
        {"/joao/", "JOAO", false}, // case sensitive
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.lista) + " " + k.usuario);
        EXPECT_EQ(FTemPermissaoTecla(QString::fromLatin1(k.lista), QString::fromLatin1(k.usuario)),
                  k.permite);
    }
}

TEST(PermissoesPedido, UsuariosQueAlteramPreco)
{
    const QStringList lista = FLeUsuariosAlteraPreco(S("/ANA/BIA/"));
    EXPECT_TRUE(FUsuarioAlteraPreco(lista, S("ANA")));
    EXPECT_FALSE(FUsuarioAlteraPreco(lista, S("AN")));
    EXPECT_FALSE(FUsuarioAlteraPreco(lista, S("")));
}

TEST(PermissoesPedido, LimiteDoValorDaVenda)
{
    const QString pergunta = S("O valor desta venda ultrapassou o limite máximo de 1.000,00.\rDeseja "
                               "informar a Senha de Liberação?");
    struct Caso
    {
        const char *maximo, *venda;
        bool pergunta;
    } casos[] = {
        {"1000", "1000", false}, {"1000", "1000.004", false}, {"1000", "1000.01", true},
        {"1000", "0", false},    {"0", "999999", false},      {"-1", "5", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.maximo) + " " + k.venda);
        ParametrosCabecalho p;
        p.vlrMaximoPdv = D(k.maximo);
        const shell::Recusa r = FChecaLimiteValor(p, D(k.venda));
        EXPECT_EQ(r.texto, k.pergunta ? pergunta : QString());
    }
    EXPECT_EQ(kMotivoLimiteValor, S("10"));
}

TEST(PermissoesPedido, QuandoOCancelamentoPedeSenha)
{
    using K = SenhaCancelamento;
    struct Caso
    {
        const char *opcao;
        bool numeroHabilitado, pede, linha;
        int tipo;
        const char *total;
        K esperada;
    } casos[] = {
        {"C", false, true, true, 0, "10", K::Nenhuma},
        {"I", false, true, true, 0, "0", K::Nenhuma},
        {"I", false, true, true, 0, "0.004", K::Nenhuma}, // 0 at the total's decimals
        {"I", false, false, true, 0, "10", K::Nenhuma},
        {"I", false, true, true, 0, "10", K::SenhaLiberacao},
        {"A", true, true, true, 0, "10", K::Nenhuma}, // the number still open: no order yet
        {"A", false, true, true, 0, "10", K::SenhaLiberacao},
        {"I", false, true, true, 1, "10", K::Supervisor},
        {"I", false, true, false, 1, "10", K::SenhaLiberacao}, // no PARAMPDV row of the branch
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.opcao) + " " + k.total);
        ParametrosCabecalho p;
        p.pedeSenhaSaidaPdv = k.pede;
        p.linhaParamPdv = k.linha;
        p.tipoSenhaAoCancelar = k.tipo;
        EXPECT_EQ(FSenhaCancelamento(p, QString::fromLatin1(k.opcao), k.numeroHabilitado, D(k.total)),
                  k.esperada);
    }
}

TEST(PermissoesPedido, SenhaRecusadaDeixaOPedidoComoEstava)
{
    ParametrosCabecalho p;
    p.confirmaCancOrc = true;
    EstadoCancelamento e;
    e.opcao = S("I");
    e.promocoesOrcamento = true;
    e.taxaServico = D("5");
    e.pedidoDeOrcamento = true;
    e.orcamentoImportado = S("000123");
    int perguntas = 0, senhas = 0;
    const auto sim = [&perguntas] { return ++perguntas, true; };
    const auto senhaErrada = [&senhas] { return ++senhas, false; };
    EXPECT_EQ(PCancelaPDV(p, e, true, sim, senhaErrada), FimCancelamento::Mantido);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(senhas, 1);
    EXPECT_TRUE(e.promocoesOrcamento);
    EXPECT_EQ(e.taxaServico, D("5"));
    EXPECT_TRUE(e.dataPedidoHabilitada);
    EXPECT_TRUE(e.entregaHabilitada);
    EXPECT_EQ(e.orcamentoImportado, S("000123"));

    e.pularConfirmacao = true;
    const auto nao = [] { return false; };
    const auto senhaCerta = [] { return true; };
    EXPECT_EQ(PCancelaPDV(p, e, true, nao, senhaCerta), FimCancelamento::VoltaOpcao)
        << "the question skipped once";
    EXPECT_FALSE(e.pularConfirmacao);
    EXPECT_FALSE(e.promocoesOrcamento);
    EXPECT_FALSE(e.dataPedidoHabilitada);
    EXPECT_FALSE(e.entregaHabilitada);
    EXPECT_TRUE(e.orcamentoImportado.isEmpty());

    EstadoCancelamento outro;
    outro.opcao = S("I");
    EXPECT_EQ(PCancelaPDV(p, outro, true, nao, senhaCerta), FimCancelamento::Mantido) << "No to the question";
    EXPECT_EQ(PCancelaPDV(p, outro, false, nao, senhaErrada), FimCancelamento::Limpo)
        << "no question, no password";
    EXPECT_TRUE(outro.opcao.isEmpty());
}

TEST(PermissoesPedido, ObservacaoEmTresLinhasDeSessenta)
{
    EXPECT_EQ(FLinhasObservacao(S("um\ndois\ntres\nquatro")), (QStringList{S("um"), S("dois"), S("tres")}));
    EXPECT_EQ(FLinhasObservacao(S("um\r\ndois\r\n")), (QStringList{S("um"), S("dois")}));
    EXPECT_EQ(FLinhasObservacao(QString(61, QLatin1Char('x'))).first().size(), 60);
    EXPECT_TRUE(FLinhasObservacao(S("")).isEmpty());
    const QStringList linhas{S("a"), S("b")};
    EXPECT_EQ(FLinhaObs(linhas, 1), S("b"));
    EXPECT_EQ(FLinhaObs(linhas, 2), S(""));
}

TEST(PermissoesPedido, RotulosDaTela)
{
    struct Caso
    {
        const char *faturado, *usuario, *texto;
        bool azul;
    } casos[] = {
        {"S", "jOAO", "Faturado por Joao", true}, {" S ", "ana", "Faturado por Ana", true},
        {"X", "JOAO", "Cancelado", false},        {"N", "JOAO", "Não Faturado", false},
        {"", "", "Não Faturado", false},
    };
    for (const Caso &k : casos) {
        const SituacaoFaturamento s =
            FSituacaoFaturamento(QString::fromLatin1(k.faturado), QString::fromLatin1(k.usuario));
        EXPECT_EQ(s.texto, QString::fromUtf8(k.texto));
        EXPECT_EQ(s.faturado, k.azul);
    }
    EXPECT_EQ(FTextoTotalComTaxa(true, D("1000"), D("234.5")), S("Total + Taxa = 1.234,50"));
    EXPECT_EQ(FTextoTotalComTaxa(true, D("1000"), D("0.004")), S(""));
    EXPECT_EQ(FTextoTotalComTaxa(false, D("1000"), D("10")), S(""));
}

TEST(PermissoesPedido, OrdemDeTabulacaoDoFocoPdv)
{
    const QStringList ordem{S("CodPedido"),      S("DataPedido"),     S("PedidoCliente"), S("CodVendedor"),
                            S("MostraVendedor"), S("Comissao"),       S("CodTVenda"),     S("MostraTVenda"),
                            S("CodCliente2"),    S("MostraCliente2"), S("CodPrazo")};
    EXPECT_EQ(FOrdemTabulacao(0, ordem), ordem);
    EXPECT_EQ(FOrdemTabulacao(1, ordem),
              (QStringList{S("CodPedido"), S("DataPedido"), S("Comissao"), S("CodTVenda"), S("MostraTVenda"),
                           S("CodCliente2"), S("MostraCliente2"), S("CodPrazo"), S("PedidoCliente"),
                           S("CodVendedor"), S("MostraVendedor")}));
    EXPECT_EQ(FOrdemTabulacao(3, ordem).mid(0, 2), (QStringList{S("CodTVenda"), S("MostraTVenda")}));
    EXPECT_EQ(FOrdemTabulacao(4, ordem),
              (QStringList{S("CodCliente2"), S("MostraCliente2"), S("CodPrazo"), S("CodPedido"),
                           S("PedidoCliente"), S("CodTVenda"), S("MostraTVenda"), S("CodVendedor"),
                           S("MostraVendedor"), S("Comissao"), S("DataPedido")}));
}

TEST(PermissoesPedido, CabecalhoTravado)
{
    EXPECT_TRUE(FDesabilitaCabecalho().contains(S("BtIncluiClie")));
}

TEST(PermissoesPedido, CadastroDeClientesPeloSeuProprioNivel)
{
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(S("FPDVNFisc"), S("3"));
    shell::PAdicionaNivelAcesso(S("Cad00018"), S("0"));
    EXPECT_EQ(FAcessoCadastroClientes(S("JOAO")).texto, S("Usuário sem acesso ao cadastro de clientes."));
    shell::PEsvaziaNiveisAcesso();
    shell::PAdicionaNivelAcesso(S("FPDVNFisc"), S("0"));
    shell::PAdicionaNivelAcesso(S("Cad00018"), S("2"));
    EXPECT_TRUE(FAcessoCadastroClientes(S("JOAO")).aceita());
    EXPECT_TRUE(FAcessoCadastroClientes(S("ADMIN")).aceita());
    shell::PEsvaziaNiveisAcesso();
}

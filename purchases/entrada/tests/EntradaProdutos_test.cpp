#include "purchases/entrada/EntradaProdutos.h"

#include <gtest/gtest.h>

#include <map>

using compras::AcaoOpcaoEntrada;
using compras::EntradaProdutos;
using compras::OperacaoEntrada;
using compras::PaginaEntrada;
using compras::ParametrosEntradaProdutos;
using compras::ParteCampos;
using shell::Botao;
using shell::ModoTela;

namespace {

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.UsuarioAtual = QStringLiteral("CAIXA");
    s.DataMovAtual = QStringLiteral("15/03/2026");
    return s;
}

OperacaoEntrada operacao(const QString &cod, std::map<QString, QString> colunas = {})
{
    OperacaoEntrada o;
    o.colunas.insert(QStringLiteral("CODOPER"), cod);
    o.colunas.insert(QStringLiteral("GERALIVROS"), QStringLiteral("1"));
    o.colunas.insert(QStringLiteral("GERAPAGAR"), QStringLiteral("S"));
    o.colunas.insert(QStringLiteral("ATUALEST"), QStringLiteral("S"));
    for (const auto &[k, v] : colunas)
        o.colunas.insert(k, v);
    return o;
}

ParametrosEntradaProdutos parametros()
{
    ParametrosEntradaProdutos p;
    p.formulaPC = QStringLiteral("MF_PRECONF");
    p.formulaPV = QStringLiteral("MF_PRECOCUSTO*2");
    p.operacoes = {operacao(QStringLiteral("901")),
                   operacao(QStringLiteral("902"), {{QStringLiteral("ENTCONSIG"), QStringLiteral("S")}}),
                   operacao(QStringLiteral("903"), {{QStringLiteral("DEVCONSIG"), QStringLiteral("S")}}),
                   operacao(QStringLiteral("904"), {{QStringLiteral("GERALIVROS"), QStringLiteral("2")}})};
    p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    return p;
}

// An entry of operation `codOper` shown in consultation, as the display leaves it.
void mostraEntrada(EntradaProdutos &e, const QString &codOper, const QString &dtEntrada)
{
    e.PHabilitaOpcao();
    e.defineTexto(QStringLiteral("CodOper"), codOper);
    e.defineTexto(QStringLiteral("CodFornec"), QStringLiteral("000012"));
    e.defineTexto(QStringLiteral("NumeroNf"), QStringLiteral("123456789"));
    e.defineTexto(QStringLiteral("Dt_Entrada"), dtEntrada);
    e.registroEntrada.insert(QStringLiteral("CODOPER"), codOper);
    e.PVoltaCons();
}

bool hab(const EntradaProdutos &e, const char *nome)
{
    return e.campo(QString::fromLatin1(nome)).habilitado;
}

} // namespace

TEST(EntradaProdutosModos, BotoesOciososEConsultaPeloNivel)
{
    struct Caso
    {
        const char *nivel;
        bool inc, alt, exc, cons, lista, configurar;
        const char *foco;
        bool altNaConsulta, excNaConsulta;
    };
    const Caso casos[] = {
        {"3", true, true, true, true, true, true, "BtInc", true, true},
        {"2", true, true, false, true, true, false, "BtInc", true, false},
        {"1", false, false, false, true, true, false, "BtCons", false, false},
        {"0", false, false, false, false, false, false, "", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        EntradaProdutos e(sessao(), parametros(), QString::fromLatin1(c.nivel));
        e.PHabilitaOpcao();
        EXPECT_EQ(hab(e, "BtInc"), c.inc);
        EXPECT_EQ(hab(e, "BtIncItens"), c.inc);
        EXPECT_EQ(hab(e, "BtAlt"), c.alt);
        EXPECT_EQ(hab(e, "BtAltItens"), c.alt);
        EXPECT_EQ(hab(e, "BtExc"), c.exc);
        EXPECT_EQ(hab(e, "BtExcItens"), c.exc);
        EXPECT_EQ(hab(e, "BtCons"), c.cons);
        EXPECT_EQ(hab(e, "BtPesq"), c.cons);
        EXPECT_EQ(hab(e, "BtExibirItens"), c.cons);
        EXPECT_EQ(hab(e, "BtLista"), c.lista);
        EXPECT_EQ(hab(e, "BtConfigurar"), c.configurar);
        EXPECT_FALSE(hab(e, "BtOk"));
        EXPECT_FALSE(hab(e, "BtCancelar"));
        EXPECT_EQ(e.foco, QString::fromLatin1(c.foco));
        EXPECT_EQ(e.modoCab, ModoTela::Nenhum);

        mostraEntrada(e, QStringLiteral("901"), QStringLiteral("10/03/2026"));
        EXPECT_EQ(e.modoCab, ModoTela::Consulta);
        EXPECT_EQ(hab(e, "BtAlt"), c.altNaConsulta);
        EXPECT_EQ(hab(e, "BtExc"), c.excNaConsulta);
        EXPECT_FALSE(hab(e, "BtOk"));
        EXPECT_FALSE(hab(e, "BtInc"));
        EXPECT_FALSE(hab(e, "NumeroNf"));
        // What the level does not offer does nothing, whatever the form's buttons say.
        const compras::ResultadoOpcaoEntrada r = e.PEscolheOpcao(Botao::Excluir);
        EXPECT_EQ(r.acao == AcaoOpcaoEntrada::Exclui, c.excNaConsulta);
    }
}

TEST(EntradaProdutosModos, NivelUmNaoIncluiNemAltera)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("1"));
    e.PHabilitaOpcao();
    for (Botao b : {Botao::Incluir, Botao::Alterar, Botao::Excluir}) {
        EXPECT_TRUE(e.PEscolheOpcao(b).recusa.recusada());
        EXPECT_EQ(e.modoCab, ModoTela::Nenhum);
    }
    EXPECT_TRUE(e.PEscolheOpcao(Botao::Consulta).recusa.aceita());
    EXPECT_EQ(e.modoCab, ModoTela::Consulta);
    EXPECT_TRUE(hab(e, "NumeroNf"));
    EXPECT_EQ(e.foco, QStringLiteral("NumeroNf"));
}

TEST(EntradaProdutosModos, F12SoEmInclusaoEAlteracao)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
    for (ModoTela m : {ModoTela::Nenhum, ModoTela::Inclusao, ModoTela::Alteracao, ModoTela::Exclusao,
                       ModoTela::Consulta, ModoTela::Pesquisa}) {
        e.modoCab = m;
        SCOPED_TRACE(shell::FLetraModo(m).toStdString());
        const bool grava = m == ModoTela::Inclusao || m == ModoTela::Alteracao;
        EXPECT_EQ(e.FBotaoDaTecla(12), grava ? QStringLiteral("BtParcelas") : QString());
    }
    // The F-keys of the option buttons follow the tab.
    e.pagina = PaginaEntrada::Itens;
    EXPECT_EQ(e.FBotaoDaTecla(2), QStringLiteral("BtIncItens"));
    EXPECT_EQ(e.FBotaoDaTecla(8), QStringLiteral("BtExibirItens"));
    e.modoItem = ModoTela::Alteracao;
    EXPECT_EQ(e.FBotaoDaTecla(11), QString());
    e.modoItem = ModoTela::Inclusao;
    EXPECT_EQ(e.FBotaoDaTecla(11), QStringLiteral("BtPesqOcItens"));
    e.pagina = PaginaEntrada::Cabecalho;
    EXPECT_EQ(e.FBotaoDaTecla(2), QStringLiteral("BtInc"));
    EXPECT_EQ(e.FBotaoDaTecla(11), QStringLiteral("BtParcelaFrete"));
}

TEST(EntradaProdutosModos, DataDeEntradaTravadaSemOParametro)
{
    for (bool permite : {false, true}) {
        SCOPED_TRACE(permite);
        ParametrosEntradaProdutos p = parametros();
        p.permitirDtEntDiferenteDtMov = permite;
        EntradaProdutos e(sessao(), p, QStringLiteral("3"));
        e.PHabilitaOpcao();
        e.defineTexto(QStringLiteral("Dt_Entrada"), QStringLiteral("01/01/2020"));
        ASSERT_TRUE(e.PEscolheOpcao(Botao::Incluir).recusa.aceita());
        EXPECT_EQ(e.modoCab, ModoTela::Inclusao);
        EXPECT_EQ(e.status, QStringLiteral("Inclusão"));
        EXPECT_EQ(hab(e, "Dt_Entrada"), permite);
        EXPECT_EQ(e.texto(QStringLiteral("Dt_Entrada")), QStringLiteral("15/03/2026"));
        EXPECT_TRUE(hab(e, "BtOk"));
        EXPECT_TRUE(hab(e, "BtFinalizaNf"));
        EXPECT_FALSE(hab(e, "BtInc"));
        EXPECT_EQ(e.foco, QStringLiteral("CodOper"));
    }
}

TEST(EntradaProdutosModos, CaixasDeSTSeguemOIcmsSubstituicao)
{
    struct Caso
    {
        const char *icmSubstit, *descVlr;
        bool parteBase, parteBaseFora, abate;
    };
    const Caso casos[] = {
        {"0", "0", false, true, false},
        {"12,50", "0", true, false, false},
        {"0,01", "3,00", true, false, true},
        {"", "0,00", false, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.icmSubstit);
        EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
        e.PHabilitaOpcao();
        e.PEscolheOpcao(Botao::Incluir);
        e.defineTexto(QStringLiteral("IcmSubstit"), QString::fromLatin1(c.icmSubstit));
        e.defineTexto(QStringLiteral("DescVlrNf"), QString::fromLatin1(c.descVlr));
        e.PCamposEnabled(ParteCampos::Cabecalho);
        EXPECT_EQ(hab(e, "DescParteBaseICMSST"), c.parteBase);
        EXPECT_EQ(hab(e, "DescParteBaseICMSSTForaNF"), c.parteBaseFora);
        EXPECT_EQ(hab(e, "DescAbateICMS"), c.abate);
        // The item's ST box follows the invoice's ST only while an item is being keyed.
        e.modoItem = ModoTela::Inclusao;
        e.PCamposEnabled(ParteCampos::Item);
        EXPECT_EQ(hab(e, "Substrib"), c.parteBase);
        e.modoItem = ModoTela::Nenhum;
        e.PCamposEnabled(ParteCampos::Item);
        EXPECT_FALSE(hab(e, "Substrib"));
    }
}

TEST(EntradaProdutosModos, AlteracaoRecusadaPorConsignacaoEPeriodoFiscal)
{
    struct Caso
    {
        const char *codOper, *dtEntrada;
        const char *mensagem; // empty: accepted
        AcaoOpcaoEntrada acao;
    };
    const char *consignacao = "Esta nota não pode ser alterada, pois ela utiliza consignação.";
    const char *fora =
        "Atenção! Não será possível lançar esta Nota Fiscal com esta data, pois a mesma está fora do "
        "período de lançamentos do Livro Fiscal.\rPeríodo de Lançamentos do Livro Fiscal Atual: "
        "01/03/2026 a 31/03/2026";
    const Caso casos[] = {
        {"902", "10/03/2026", consignacao, AcaoOpcaoEntrada::CancelaOpcao},
        {"903", "10/03/2026", consignacao, AcaoOpcaoEntrada::CancelaOpcao},
        {"901", "28/02/2026", fora, AcaoOpcaoEntrada::Nenhuma},
        {"901", "01/04/2026", fora, AcaoOpcaoEntrada::Nenhuma},
        {"901", "31/03/2026", "", AcaoOpcaoEntrada::Nenhuma},
        // An operation outside the books is not held to their period.
        {"904", "01/01/2025", "", AcaoOpcaoEntrada::Nenhuma},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codOper) + " " + c.dtEntrada);
        EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
        mostraEntrada(e, QString::fromLatin1(c.codOper), QString::fromLatin1(c.dtEntrada));
        const compras::ResultadoOpcaoEntrada r = e.PEscolheOpcao(Botao::Alterar);
        EXPECT_EQ(e.modoCab, ModoTela::Alteracao);
        EXPECT_EQ(r.recusa.texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.acao, c.acao);
        const bool aceita = *c.mensagem == 0;
        // Refused, the header stays disabled: only Ok (which checks again) and Cancelar act.
        EXPECT_TRUE(hab(e, "BtOk"));
        EXPECT_TRUE(hab(e, "BtCancelar"));
        EXPECT_EQ(hab(e, "CodPrazo"), aceita);
        EXPECT_EQ(hab(e, "TotalNf"), aceita);
        // The keys of a stored entry never change.
        for (const char *n : {"NumeroNf", "CodFornec", "CodOper", "Dt_Entrada", "NumeroOc"})
            EXPECT_FALSE(hab(e, n)) << n;
        if (aceita) {
            EXPECT_EQ(e.foco, QStringLiteral("CodPrazo"));
        }
    }
}

TEST(EntradaProdutosModos, ExclusaoComEntradaMostradaVaiDiretoAoOk)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
    mostraEntrada(e, QStringLiteral("901"), QStringLiteral("10/03/2026"));
    EXPECT_EQ(e.PEscolheOpcao(Botao::Excluir).acao, AcaoOpcaoEntrada::Exclui);
    EXPECT_EQ(e.modoCab, ModoTela::Exclusao);

    // From idle the deletion first asks for the invoice's key.
    e.PHabilitaOpcao();
    EXPECT_EQ(e.PEscolheOpcao(Botao::Excluir).acao, AcaoOpcaoEntrada::Nenhuma);
    EXPECT_TRUE(hab(e, "NumeroNf"));
    EXPECT_FALSE(hab(e, "BtOk"));
    EXPECT_FALSE(hab(e, "TotalNf"));
}

TEST(EntradaProdutosModos, LimpezaPorParte)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
    e.PHabilitaOpcao();
    e.defineTexto(QStringLiteral("NumeroNf"), QStringLiteral("55"));
    e.defineTexto(QStringLiteral("CodProd"), QStringLiteral("000001"));
    e.defineTexto(QStringLiteral("TotalItens"), QStringLiteral("10,00"));
    e.paginaLivrosVisivel = true;
    e.ItensAlterados = true;

    e.PCamposLimpa(compras::FParteDoCodigo(QStringLiteral("0")));
    EXPECT_FALSE(e.ItensAlterados);
    EXPECT_EQ(e.texto(QStringLiteral("NumeroNf")), QStringLiteral("55"));
    EXPECT_TRUE(e.paginaLivrosVisivel);

    // The item's totals stay while the invoice's number is on screen.
    e.PCamposLimpa(compras::FParteDoCodigo(QStringLiteral("2")));
    EXPECT_EQ(e.texto(QStringLiteral("CodProd")), QString());
    EXPECT_EQ(e.texto(QStringLiteral("TotalItens")), QStringLiteral("10,00"));
    EXPECT_EQ(e.texto(QStringLiteral("NumeroNf")), QStringLiteral("55"));

    // The NF-e search needs the operation the clearing takes away.
    e.campo(QStringLiteral("btPesqNfe")).habilitado = true;
    e.PCamposLimpa(compras::FParteDoCodigo(QStringLiteral("T")));
    EXPECT_FALSE(e.campo(QStringLiteral("btPesqNfe")).habilitado);
    EXPECT_EQ(e.texto(QStringLiteral("NumeroNf")), QString());
    EXPECT_EQ(e.texto(QStringLiteral("Serie")), QStringLiteral("1"));
    EXPECT_EQ(e.texto(QStringLiteral("Especie")), QStringLiteral("CTR"));
    EXPECT_EQ(e.texto(QStringLiteral("Dt_Entrada")), QStringLiteral("15/03/2026"));
    EXPECT_TRUE(e.campo(QStringLiteral("DescAbateICMS")).marcado);
    EXPECT_FALSE(e.paginaLivrosVisivel);
}

TEST(EntradaProdutosModos, PesquisaEscondeOpcoesECampos)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
    e.PHabilitaOpcao();
    e.PMostraPesquisa();
    EXPECT_EQ(e.modoCab, ModoTela::Pesquisa);
    EXPECT_TRUE(e.listaEntradasVisivel);
    for (const char *n : {"BtInc", "BtOk", "BtCancelar", "BtConfigurar", "NumeroNf", "CodProd", "TotalNf"})
        EXPECT_FALSE(e.campo(QString::fromLatin1(n)).visivel) << n;
    mostraEntrada(e, QStringLiteral("901"), QStringLiteral("10/03/2026"));
    EXPECT_FALSE(e.listaEntradasVisivel);
    EXPECT_TRUE(e.campo(QStringLiteral("NumeroNf")).visivel);
}

TEST(EntradaProdutosModos, ItemAlteradoNoProdutoDeGradeELote)
{
    struct Caso
    {
        int grade;
        bool loteProduto, atualEst, consumidos;
        bool btGrade, btLote, quantidade, aviso;
    };
    const Caso casos[] = {
        {1, false, true, false, true, false, true, false},
        {2, false, true, false, false, false, true, false}, // special grade: everything in "0000"
        {0, true, true, false, false, true, true, false},
        {0, true, false, false, false, false, true, true},
        {0, true, true, true, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.grade);
        ParametrosEntradaProdutos p = parametros();
        p.controleLote = true;
        p.operacoes.front().colunas.insert(QStringLiteral("ATUALEST"), c.atualEst ? "S" : "N");
        EntradaProdutos e(sessao(), p, QStringLiteral("3"));
        e.PHabilitaOpcao();
        e.defineTexto(QStringLiteral("CodOper"), QStringLiteral("901"));
        e.pagina = PaginaEntrada::Itens;
        e.ItemMostrado = true;
        e.produtoItem = compras::ProdutoItemEntrada{
            QStringLiteral("000001"), QStringLiteral("P"), c.grade, c.loteProduto, false, c.consumidos};
        e.modoItem = ModoTela::Alteracao;
        const compras::ResultadoOpcaoEntrada r = e.PExecutaOpcaoItens();
        EXPECT_EQ(e.status, QStringLiteral("Alteração de Itens"));
        EXPECT_EQ(hab(e, "btGrade"), c.btGrade);
        EXPECT_EQ(e.GradeEspecial, c.grade == 2);
        EXPECT_EQ(hab(e, "btLote"), c.btLote);
        EXPECT_EQ(hab(e, "Quantidade"), c.quantidade);
        EXPECT_EQ(!r.recusa.avisos.empty(), c.aviso);
        EXPECT_FALSE(hab(e, "CodProd"));
        EXPECT_TRUE(hab(e, "BtOkItens"));
        EXPECT_FALSE(hab(e, "BtIncItens"));
    }
}

TEST(EntradaProdutosAbertura, AvisosDeFormulasEEstado)
{
    struct Caso
    {
        const char *formulaPC, *formulaPV, *atualizarPV;
        bool estado;
        std::vector<const char *> inicios; // the start of each warning
    };
    const Caso casos[] = {
        {"X", "Y", "1", true, {}},
        {"", "Y", "1", true, {"Atenção: a fórmula do preço de custo"}},
        {"X", "", "0", true, {"A sua fórmula de preço de sugestão esta vazia!\rApesar"}},
        {"X",
         "",
         "1",
         true,
         {"A sua fórmula de preço de sugestão esta vazia!\rO seu sistema esta configurado para SEMPRE"}},
        {"X",
         "",
         "2",
         true,
         {"A sua fórmula de preço de sugestão esta vazia!\rO seu sistema esta configurado para gravar"}},
        {"X", "", "7", true, {}},
        {"X", "", "", true, {}},
        {"X", "Y", "1", false, {"Atenção: Não achou o estado da filial."}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.formulaPC) + "/" + c.formulaPV + "/" + c.atualizarPV);
        ParametrosEntradaProdutos p;
        p.formulaPC = QString::fromLatin1(c.formulaPC);
        p.formulaPV = QString::fromLatin1(c.formulaPV);
        p.atualizarPV = QString::fromLatin1(c.atualizarPV);
        p.estadoFilialCadastrado = c.estado;
        const std::vector<shell::Aviso> a = compras::FAvisosAtivacao(p);
        ASSERT_EQ(a.size(), c.inicios.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const QString inicio = QString::fromUtf8(c.inicios[i]);
            EXPECT_TRUE(a[i].texto.startsWith(inicio)) << a[i].texto.toStdString();
        }
    }
}

TEST(EntradaProdutosAbertura, FechamentoPelosLivrosFiscais)
{
    struct Caso
    {
        const char *geraLivros;
        int valorFinalCentavos;
        bool aberta;
        int total, base, isento, outras;
        const char *inicio; // empty: closes
    };
    const Caso casos[] = {
        {"1", 0, true, 100, 100, 0, 0, ""},
        {"0", 1, false, 0, 0, 0, 0, "A operação de entrada gera livros fiscais"},
        {"1", 0, true, 100, 60, 20, 10, "Os dados gravados no livro fiscal"},
        {"1", 0, false, 100, 60, 20, 10, ""},
        {"2", 500, true, 100, 0, 0, 0, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.geraLivros);
        compras::FechamentoEntrada f;
        f.geraLivros = QString::fromLatin1(c.geraLivros);
        f.valorFinalLivros = Decimal(c.valorFinalCentavos) / Decimal(100);
        f.entradaAberta = c.aberta;
        f.totalNf = Decimal(c.total);
        f.baseIcm = Decimal(c.base);
        f.isentoIcm = Decimal(c.isento);
        f.outrasIcm = Decimal(c.outras);
        const shell::Recusa r = compras::FPodeFecharEntradaProdutos(f);
        const QString inicio = QString::fromUtf8(c.inicio);
        EXPECT_EQ(r.texto.left(inicio.size()), inicio);
        EXPECT_EQ(r.aceita(), *c.inicio == 0);
    }
}

TEST(EntradaProdutosAbertura, LetraDoModoDoItem)
{
    EXPECT_EQ(compras::FLetraModoItem(ModoTela::Consulta), QStringLiteral("CItens"));
    EXPECT_EQ(compras::FLetraModoItem(ModoTela::Inclusao), QStringLiteral("I"));
    EXPECT_EQ(compras::FLetraModoItem(ModoTela::Nenhum), QString());
}

TEST(EntradaProdutosModos, FocoAoVoltarParaAJanela)
{
    EntradaProdutos e(sessao(), parametros(), QStringLiteral("3"));
    e.FormActivate(); // first activation: idle
    EXPECT_EQ(e.foco, QStringLiteral("BtInc"));
    e.PEscolheOpcao(Botao::Incluir);
    e.FormActivate();
    EXPECT_EQ(e.foco, QStringLiteral("Serie"));
    // Instalments keyed: the cash account, or the issue date while the account is closed.
    e.parcelas[0].valor = Decimal(100);
    e.FormActivate();
    EXPECT_EQ(e.foco, QStringLiteral("ContaCxa"));
    e.campo(QStringLiteral("ContaCxa")).habilitado = false;
    e.FormActivate();
    EXPECT_EQ(e.foco, QStringLiteral("Dt_Emissao"));
    // Consultation keeps what it shows.
    e.PHabilitaOpcao();
    e.PEscolheOpcao(Botao::Consulta);
    e.foco = QStringLiteral("NumeroNf");
    e.FormActivate();
    EXPECT_EQ(e.modoCab, ModoTela::Consulta);
    EXPECT_EQ(e.foco, QStringLiteral("NumeroNf"));
}

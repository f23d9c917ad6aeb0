#include "EntradaProdutos.h"

#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/FormulasEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <stdexcept>

namespace compras {

namespace {

using shell::Botao;
using shell::EstadoCadastro;
using shell::ModoTela;

// The control groups, by the form's object names.
constexpr const char *kChavesCab[] = {
    "CodOper",     "MostraOperacao", "CodFornec",        "MostraFornec", "BtIncluirFornec", "NumeroNf",
    "Serie",       "ModeloNF",       "EspecieNF",        "Dt_Emissao",   "Dt_Entrada",      "HoraEntr",
    "LbHoraEntr",  "NumeroOc",       "LbNumeroOc",       "BtPesqOc",     "BtMostraOC",      "NFOrigem",
    "lblNFOrigem", "btnBuscaNF",     "BtItensDocOrigem", "btPesqNfe",    "BtIncModelos"};
constexpr const char *kValoresCab[] = {"TotalNf",
                                       "TotalIPI",
                                       "BaseIcmNota",
                                       "TotalIcm",
                                       "IcmSubstit",
                                       "Encargos",
                                       "IPIEncargos",
                                       "AliqIcmsEncargos",
                                       "EncNaoTribut",
                                       "DescPerc",
                                       "DescVlrNf",
                                       "DescBoleta",
                                       "EncForaNf",
                                       "FreteNf",
                                       "ISS",
                                       "BaseIcmFreteNf",
                                       "AliqIcmFreteNf",
                                       "IcmsSTrepassar",
                                       "IcmsSTcomplementar",
                                       "DescAbateICMS",
                                       "DescParteBaseICMSST",
                                       "DescParteBaseICMSSTForaNF",
                                       "CCFOP",
                                       "CCFOP2",
                                       "ObsFisc",
                                       "LObsFisc",
                                       "CodProj",
                                       "LblCodProj",
                                       "BtPesqCodProj"};
constexpr const char *kPagar[] = {"GbContaPagar",      "CodPrazo",      "MostraPrazo",    "BtIncluirPrazo",
                                  "HistPagar",         "ContaCxa",      "MostraContaCxa", "TipoDocto",
                                  "MostraTipoDocto",   "CodEmpresa",    "MostraEmpresa",  "CentroCusto",
                                  "MostraCentroCusto", "lbCentroCusto", "BtParcelas"};
// The freight-bill fields beside its number, locked until the number is accepted.
constexpr const char *kCamposConhec[] = {
    "Dt_ConhecFrete",  "FreteConhec",    "TotalNfConhec",  "NOPConh",       "SerieFreteConhec",
    "STConhec",        "BaseIcmConhec",  "AliqIcmConhec",  "Especie",       "CifFob",
    "MostraTipoFrete", "SitFreteConhec", "MostraSitFrete", "VencFreteConh", "BtParcelaFrete"};
constexpr const char *kConhecOutros[] = {
    "NumeroConhec",         "IcmConhec",      "LbSTConhec",  "CodTranspt",
    "MostraTransportadora", "BtIncluiTransp", "PlacaVeiculo"};
constexpr const char *kItem[] = {
    "CodProd",        "MostraProduto",     "Descricao2",    "SegundoCod",      "BtIncluiProduto",
    "Quantidade",     "UnidEnt",           "PrecoNf",       "PrecoTotal",      "DescVlr",
    "PercDesc",       "AliqIpi",           "LbAliqIpi",     "VlrAliqIPI",      "LbVlrAliqIPI",
    "AliqIcm",        "LbAliqIcm",         "BaseIcm",       "LbBaseIcm",       "CT",
    "TipoFisc",       "MostraTipoFisc",    "CFOP",          "LabelCFOP",       "PrecoCusto",
    "AcrescimoCusto", "LblAcrescimoCusto", "Substrib",      "LucroST",         "LbLucroST",
    "BaseSt",         "LbBaseSt",          "AliqsT",        "LbAliqsT",        "ValorST",
    "LbValorST",      "chbStFora",         "VlrLucroST",    "VlrBaseSt",       "VlrAliqSt",
    "ValorStFora",    "ConsValorItem",     "BtPesqOcItens", "lbGradeEspecial", "btGrade"};
constexpr const char *kTotaisItens[] = {"TotalItens",
                                        "TotalIcmItens",
                                        "TotalIpiItens",
                                        "TotalSubstItens",
                                        "TotalItensCalculado",
                                        "TotalIcmCalculado",
                                        "TotalIpiCalculado",
                                        "TotalSubstCalculado",
                                        "DifItens",
                                        "DifIcm",
                                        "DifIpi",
                                        "DifSubst"};
constexpr const char *kBotoesCab[] = {
    "BtInc",   "BtAlt",  "BtExc",      "BtOk",      "BtCancelar", "btTransferencia", "BtConfigurar", "BtCons",
    "BtLista", "BtPesq", "BtAnterior", "BtProximo", "BtVoltar",   "BtSair",          "BtDadosUltEnt"};
constexpr const char *kBotoesItens[] = {"BtIncItens",      "BtAltItens",     "BtExcItens",   "BtOkItens",
                                        "BtCancelarItens", "BtExibirItens",  "BtFinalizaNf", "BtSairItens",
                                        "BtAnteriorItens", "BtProximoItens", "btLote",       "BtSerie",
                                        "BtTrocaSer"};
// The ST-outside-the-invoice values, enabled with their box.
constexpr const char *kStFora[] = {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"};

bool rotulo(const QString &nome)
{
    return nome.startsWith(QLatin1String("Lb")) || nome.startsWith(QLatin1String("lb")) ||
           nome.startsWith(QLatin1String("Label")) || nome == QLatin1String("LObsFisc");
}

template <std::size_t N> void cada(const char *const (&nomes)[N], const auto &f)
{
    for (const char *n : nomes)
        f(QString::fromLatin1(n));
}

// The controls PCamposVisiveis shows and PCamposNaoVisiveis hides.
QStringList nomesVisiveis()
{
    QStringList l{
        QStringLiteral("CodOper"),     QStringLiteral("MostraOperacao"), QStringLiteral("CodPrazo"),
        QStringLiteral("MostraPrazo"), QStringLiteral("Serie"),          QStringLiteral("ModeloNF"),
        QStringLiteral("EspecieNF"),   QStringLiteral("CodFornec"),      QStringLiteral("MostraFornec"),
        QStringLiteral("NumeroNf"),    QStringLiteral("Dt_Emissao"),     QStringLiteral("Dt_Entrada"),
        QStringLiteral("HistPagar")};
    cada(kValoresCab, [&](const QString &n) { l << n; });
    cada(kCamposConhec, [&](const QString &n) { l << n; });
    cada(kConhecOutros, [&](const QString &n) { l << n; });
    cada(kItem, [&](const QString &n) {
        if (n != QLatin1String("lbGradeEspecial") && n != QLatin1String("btGrade"))
            l << n;
    });
    return l;
}

} // namespace

ParteCampos FParteDoCodigo(const QString &codigo)
{
    if (codigo == QLatin1String("1"))
        return ParteCampos::Cabecalho;
    if (codigo == QLatin1String("2"))
        return ParteCampos::Item;
    if (codigo == QLatin1String("T"))
        return ParteCampos::Todas;
    return ParteCampos::Nenhuma;
}

QString FLetraModoItem(ModoTela modo)
{
    return modo == ModoTela::Consulta ? QStringLiteral("CItens") : shell::FLetraModo(modo);
}

const std::vector<BotaoModo> &botoesModoEntrada()
{
    static const std::vector<BotaoModo> b{
        {"BtInc", "BtIncItens", Botao::Incluir}, {"BtAlt", "BtAltItens", Botao::Alterar},
        {"BtExc", "BtExcItens", Botao::Excluir}, {"BtCons", "BtExibirItens", Botao::Consulta},
        {"BtLista", nullptr, Botao::Lista},      {"BtPesq", nullptr, Botao::Pesquisa}};
    return b;
}

const shell::OpcoesMaquina &maquinaEntrada()
{
    static const shell::OpcoesMaquina m = [] {
        shell::OpcoesMaquina o;
        using E = EstadoCadastro;
        // Listing only reads, as consultation does: every level that consults lists.
        o.transicoes = {
            {E::Ocioso, Botao::Incluir, ModoTela::Inclusao},
            {E::Ocioso, Botao::Alterar, ModoTela::Alteracao},
            {E::Ocioso, Botao::Excluir, ModoTela::Exclusao},
            {E::Ocioso, Botao::Consulta, ModoTela::Consulta},
            {E::Ocioso, Botao::Lista, ModoTela::Lista, true},
            {E::Ocioso, Botao::Pesquisa, ModoTela::Pesquisa},
            {E::ConsultaComRegistro, Botao::Alterar, ModoTela::Alteracao},
            {E::ConsultaComRegistro, Botao::Excluir, ModoTela::Exclusao},
        };
        o.teclas = {2, 3, 4, 5, 0, 8, 0, 0, 0, 0, 0, 0};
        return o;
    }();
    return m;
}

const QStringList &colunasParaNFEntrada()
{
    static const QStringList c = [] {
        QStringList l;
        for (const char *n :
             {"GERARPAGARDTENTRADA", "CONTACXAFRETEENTRADA", "SOLICITAMARGEMST", "CONTASDEBCREDENTPROD",
              "PERMITIRDTENTDIFERENTEDTMOV", "GERARFINANCEIROEMOUTRAFILIAL", "PERMITEVENCTOFRETEEMBRANCO",
              "OBRIGAINFORMARPLACA", "SOLICITAVLRTOTALITEMNFENT", "ALTERARUNIDENTR", "CONSIDERADESCONTOIPI"})
            l << QString::fromLatin1(n);
        return l;
    }();
    return c;
}

std::optional<QString> FLeParaNF(db::Conexao &conexao, const QString &coluna)
{
    const QString nome = coluna.trimmed().toUpper();
    if (!colunasParaNFEntrada().contains(nome))
        return std::nullopt;
    return shell::FValorParametro(conexao, QStringLiteral("PARANF"), nome);
}

namespace {

QStringList operacoesDoUsuario(db::Conexao &conexao, const QString &usuario)
{
    QStringList codigos;
    if (!shell::FExisteTabela(conexao, QStringLiteral("CDOPERC_CADUSUA")))
        return codigos;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = :U ORDER BY CODOPER"),
             {{QStringLiteral("U"), usuario}}))
        codigos << l.texto(u"CODOPER").trimmed();
    return codigos;
}

bool simPar(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FParametroSim(c, tabela, coluna, shell::LeituraSim::SoMaiuscula);
}

int inteiroPar(db::Conexao &c, const char *tabela, const char *coluna, int padrao)
{
    bool ok = false;
    const int v = shell::FValorParametro(c, tabela, coluna).toInt(&ok);
    return ok ? v : padrao;
}

} // namespace

ParametrosEntradaProdutos FCriaEntradaProdutos(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosEntradaProdutos p;
    shell::ParametrosLidosUmaVez lidos(conexao, {"PARAFAT", "PARACAD", "PARANF", "PARAPAG"});
    for (const db::Linha &l :
         cadastros::FOperacoesEntradaProdutos(conexao, operacoesDoUsuario(conexao, sessao.UsuarioAtual))) {
        OperacaoEntrada op;
        for (int i = 0; i < l.quantidade(); ++i)
            op.colunas.insert(l.colunas().nomes().at(i), db::paraTexto(l.valor(i)).trimmed());
        p.operacoes.push_back(std::move(op));
    }
    p.temTipoDoctoSF = shell::FExisteCampo(conexao, QStringLiteral("PARACAD"), QStringLiteral("TIPODOCTOSF"));
    if (shell::FExisteCampo(conexao, QStringLiteral("PARACAD"), QStringLiteral("LIQUIDARDOCAVISTAPAGAR")) &&
        shell::FValorParametro(conexao, "PARACAD", "LIQUIDARDOCAVISTAPAGAR") != QLatin1String("S"))
        p.liquidaDocAVista = QStringLiteral("N");
    p.permitirDtEntDiferenteDtMov = simPar(conexao, "PARANF", "PERMITIRDTENTDIFERENTEDTMOV");
    p.gerarFinanceiroEmOutraFilial = simPar(conexao, "PARANF", "GERARFINANCEIROEMOUTRAFILIAL");
    p.contasDebCredEntProd = simPar(conexao, "PARANF", "CONTASDEBCREDENTPROD");
    p.alterarUnidEntr = shell::FValorParametro(conexao, "PARANF", "ALTERARUNIDENTR") == QLatin1String("1");
    p.solicitaVlrTotalItem = simPar(conexao, "PARANF", "SOLICITAVLRTOTALITEMNFENT");
    p.solicitaMargemST = simPar(conexao, "PARANF", "SOLICITAMARGEMST");
    const QString cc = shell::FValorParametro(conexao, "PARAPAG", "INFCENTROCUSTO");
    p.centroCusto = cc == QLatin1String("S") || cc == QLatin1String("C");
    p.usaControleProjetos = simPar(conexao, "PARAFAT", "USACONTROLEPROJETOS");
    p.controleSerie = simPar(conexao, "PARAFAT", "CONTROLESERIE");
    p.controleLote = simPar(conexao, "PARAFAT", "CONTROLELOTE");
    p.bloqueiaAlteracaoQtItemNf = simPar(conexao, "PARAFAT", "BLOQUEIAALTERACAOQTITEMNF");
    p.tipoControleSubst = shell::FValorParametro(conexao, "PARAFAT", "TIPOCONTROLESUBST");
    p.gravaCusto = shell::FValorParametro(conexao, "PARAFAT", "GRAVACUSTO");
    p.decimaisQtde = inteiroPar(conexao, "PARAFAT", "DECIMAISQTDEENT", 3);
    p.decimaisValor = inteiroPar(conexao, "PARAFAT", "DECIMAISVLRENT", 2);
    const db::Resultado filial = conexao.consultar(
        QStringLiteral("SELECT ABERTOINIFISC, ABERTOFIMFISC FROM FILIAIS WHERE CODEMPRESA = :E"),
        {{QStringLiteral("E"), sessao.CodEmpresaAtual}});
    if (!filial.vazio()) {
        p.periodoFiscal.filialCadastrada = true;
        p.periodoFiscal.inicio = filial.primeira().data(u"ABERTOINIFISC");
        p.periodoFiscal.fim = filial.primeira().data(u"ABERTOFIMFISC");
    }
    FAtivaEntradaProdutos(conexao, sessao, p);
    return p;
}

std::vector<shell::Aviso> FAtivaEntradaProdutos(db::Conexao &conexao, const shell::Sessao &sessao,
                                                ParametrosEntradaProdutos &p)
{
    p.formulaPC = shell::FValorParametro(conexao, "PARAFAT", "FORMULAPC");
    p.formulaPV = shell::FValorParametro(conexao, "PARAFAT", "FORMULAPV");
    p.atualizarPV = shell::FValorParametro(conexao, "PARAFAT", "ATUALIZARPV");
    p.estadoFilialCadastrado = !sessao.UFFilialAtual.trimmed().isEmpty() &&
                               cadastros::FEstadoCadastrado(conexao, sessao.UFFilialAtual);
    p.aliqIcmInterna =
        p.estadoFilialCadastrado ? shell::FAliquotaICMSEstado(conexao, sessao.UFFilialAtual) : Decimal(18);
    return FAvisosAtivacao(p);
}

std::vector<shell::Aviso> FAvisosAtivacao(const ParametrosEntradaProdutos &p)
{
    std::vector<shell::Aviso> avisos;
    if (p.formulaPC.isEmpty())
        avisos.push_back({shell::TipoMensagem::Aviso, QString::fromUtf8(kMsgFormulaCustoVazia)});
    if (p.formulaPV.isEmpty()) {
        QString t;
        if (p.atualizarPV == QLatin1String("0"))
            t = QString::fromUtf8(kMsgFormulaVendaVaziaNunca);
        else if (p.atualizarPV == QLatin1String("1"))
            t = QString::fromUtf8(kMsgFormulaVendaVaziaSempre);
        else if (p.atualizarPV == QLatin1String("2"))
            t = QString::fromUtf8(kMsgFormulaVendaVaziaConfirma);
        // Any other setting never writes sale prices: nothing to warn about, and no empty box.
        if (!t.isEmpty())
            avisos.push_back({shell::TipoMensagem::Aviso, t});
    }
    if (!p.estadoFilialCadastrado)
        avisos.push_back({shell::TipoMensagem::Informacao, QString::fromUtf8(kMsgEstadoFilialNaoAchado)});
    return avisos;
}

shell::Recusa FPodeFecharEntradaProdutos(const FechamentoEntrada &f)
{
    if (f.geraLivros != QLatin1String("0") && f.geraLivros != QLatin1String("1"))
        return {};
    if (!shell::FArredonda(2, f.valorFinalLivros).zero())
        return shell::Recusa::de(QString::fromUtf8(kMsgLivrosValorFinal));
    if (f.entradaAberta &&
        shell::FArredonda(2, f.totalNf - f.baseIcm - f.isentoIcm - f.outrasIcm) > Decimal(0))
        return shell::Recusa::de(QString::fromUtf8(kMsgLivrosIncoerentes));
    return {};
}

EntradaProdutos::EntradaProdutos(shell::Sessao sessao, ParametrosEntradaProdutos parametros, QString nivel)
    : m_sessao(std::move(sessao)), m_parametros(std::move(parametros)), m_nivel(nivel.trimmed())
{
    const auto inclui = [this](const QString &n) {
        CampoEntrada c;
        c.habilitado = rotulo(n);
        m_campos.emplace(n, c);
    };
    cada(kChavesCab, inclui);
    cada(kValoresCab, inclui);
    cada(kPagar, inclui);
    cada(kCamposConhec, inclui);
    cada(kConhecOutros, inclui);
    cada(kItem, inclui);
    cada(kTotaisItens, inclui);
    cada(kBotoesCab, inclui);
    cada(kBotoesItens, inclui);
    // At design time every option button but these is disabled, and the browsing ones hidden.
    for (const char *n : {"BtSair", "btTransferencia", "BtFinalizaNf", "BtSairItens"})
        campo(QString::fromLatin1(n)).habilitado = true;
    for (const char *n : {"BtAnterior", "BtProximo", "BtVoltar"})
        campo(QString::fromLatin1(n)).visivel = false;
    campo(QStringLiteral("Serie")).texto = QStringLiteral("1");
    campo(QStringLiteral("ModeloNF")).texto = QStringLiteral("01");
    campo(QStringLiteral("EspecieNF")).texto = QStringLiteral("NF");
    campo(QStringLiteral("Especie")).texto = QStringLiteral("CTR");
    campo(QStringLiteral("lbGradeEspecial")).visivel = false;
    PCamposLimpa(ParteCampos::Nenhuma);
}

CampoEntrada &EntradaProdutos::campo(const QString &nome)
{
    const auto it = m_campos.find(nome);
    if (it == m_campos.end())
        throw std::out_of_range("EntradaProdutos: controle desconhecido " + nome.toStdString());
    return it->second;
}

const CampoEntrada &EntradaProdutos::campo(const QString &nome) const
{
    return const_cast<EntradaProdutos *>(this)->campo(nome);
}

const OperacaoEntrada *EntradaProdutos::FOperacao(const QString &codOper) const
{
    const QString c = codOper.trimmed();
    if (c.isEmpty())
        return nullptr;
    for (const OperacaoEntrada &o : m_parametros.operacoes)
        if (o.coluna("CODOPER") == c)
            return &o;
    return nullptr;
}

void EntradaProdutos::habilita(std::initializer_list<const char *> nomes, bool sim)
{
    for (const char *n : nomes)
        campo(QString::fromLatin1(n)).habilitado = sim;
}

void EntradaProdutos::mostra(std::initializer_list<const char *> nomes, bool sim)
{
    for (const char *n : nomes)
        campo(QString::fromLatin1(n)).visivel = sim;
}

Decimal EntradaProdutos::valor(const char *nome) const
{
    return shell::FValorDigitado(texto(QString::fromLatin1(nome)));
}

shell::EstadoCadastro EntradaProdutos::estadoCabecalho() const
{
    if (modoCab == ModoTela::Nenhum)
        return EstadoCadastro::Ocioso;
    if (modoCab == ModoTela::Consulta && EntradaMostrada && !campo(QStringLiteral("BtOk")).habilitado)
        return EstadoCadastro::ConsultaComRegistro;
    // A header saved whose items are being looked at is an entry on screen: altered or deleted from here.
    if (shell::FModoGrava(modoCab) && EntradaMostrada && modoItem == ModoTela::Consulta &&
        !campo(QStringLiteral("BtOk")).habilitado)
        return EstadoCadastro::ConsultaComRegistro;
    if (modoCab == ModoTela::Pesquisa)
        return EstadoCadastro::PesquisaGrade;
    return EstadoCadastro::AguardaChave;
}

void EntradaProdutos::defineBtParcelas()
{
    campo(QStringLiteral("BtParcelas")).habilitado =
        modoCab != ModoTela::Consulta && preenchido(QStringLiteral("CodOper")) &&
        preenchido(QStringLiteral("CodFornec")) && preenchido(QStringLiteral("NumeroNf"));
}

void EntradaProdutos::habilitaStItem(bool porSubstrib)
{
    CampoEntrada &st = campo(QStringLiteral("Substrib"));
    st.habilitado = valor("IcmSubstit") > Decimal(0) &&
                    (modoItem == ModoTela::Inclusao || modoItem == ModoTela::Alteracao);
    if (m_parametros.tipoControleSubst != QLatin1String("1"))
        return;
    const bool margem = m_parametros.solicitaMargemST && st.marcado && (!porSubstrib || st.habilitado);
    habilita({"LucroST", "LbLucroST", "BaseSt", "LbBaseSt", "AliqsT", "LbAliqsT"}, margem);
    habilita({"ValorST", "LbValorST"}, false);
}

void EntradaProdutos::PCamposEnabled(ParteCampos parte)
{
    const bool cab = parte == ParteCampos::Cabecalho || parte == ParteCampos::Todas;
    const bool item = parte == ParteCampos::Item || parte == ParteCampos::Todas;
    if (cab) {
        habilita({"CodOper",
                  "MostraOperacao",
                  "TipoDocto",
                  "MostraTipoDocto",
                  "CodPrazo",
                  "MostraPrazo",
                  "ModeloNF",
                  "EspecieNF",
                  "Serie",
                  "ContaCxa",
                  "MostraContaCxa",
                  "CodFornec",
                  "BtIncluirFornec",
                  "BtIncluirPrazo",
                  "NumeroNf",
                  "Dt_Emissao",
                  "HistPagar",
                  "BtIncModelos",
                  "TotalNf",
                  "TotalIPI",
                  "BaseIcmNota",
                  "TotalIcm",
                  "IcmSubstit",
                  "Encargos",
                  "IPIEncargos",
                  "AliqIcmsEncargos",
                  "EncNaoTribut",
                  "DescPerc",
                  "DescVlrNf",
                  "DescBoleta",
                  "EncForaNf",
                  "ISS",
                  "FreteNf",
                  "BaseIcmFreteNf",
                  "AliqIcmFreteNf",
                  "IcmsSTrepassar",
                  "IcmsSTcomplementar",
                  "CCFOP",
                  "CCFOP2",
                  "PlacaVeiculo"},
                 true);
        const OperacaoEntrada *op = operacaoAtual();
        const bool outraFilial = op && op->sim("GERAPAGAR") && m_parametros.gerarFinanceiroEmOutraFilial;
        habilita({"CodEmpresa", "MostraEmpresa"}, outraFilial);
        campo(QStringLiteral("DescAbateICMS")).habilitado = valor("DescVlrNf") > Decimal(0);
        const bool comSt = valor("IcmSubstit") > Decimal(0);
        campo(QStringLiteral("DescParteBaseICMSST")).habilitado = comSt;
        campo(QStringLiteral("DescParteBaseICMSSTForaNF")).habilitado = !comSt;
        campo(QStringLiteral("btPesqNfe")).habilitado = preenchido(QStringLiteral("CodOper"));
        habilita({"CentroCusto", "MostraCentroCusto", "lbCentroCusto"}, m_parametros.centroCusto);
        campo(QStringLiteral("BtPesqOcItens")).habilitado = preenchido(QStringLiteral("NumeroOc"));
        campo(QStringLiteral("Dt_Entrada")).habilitado = m_parametros.permitirDtEntDiferenteDtMov;
        if (!m_parametros.permitirDtEntDiferenteDtMov && modoCab == ModoTela::Inclusao)
            defineTexto(QStringLiteral("Dt_Entrada"), m_sessao.DataMovAtual);
        habilita({"CodProj", "LblCodProj", "BtPesqCodProj"}, m_parametros.usaControleProjetos);
        defineBtParcelas();
        bool transportadora = false;
        if (preenchido(QStringLiteral("NumeroOc")) && modoCab != ModoTela::Inclusao)
            transportadora = cifFobOrdem.trimmed() != QLatin1String("F");
        else
            transportadora = !preenchido(QStringLiteral("NumeroConhec")) ||
                             texto(QStringLiteral("CifFob")) != QLatin1String("F");
        habilita({"CodTranspt", "MostraTransportadora", "BtIncluiTransp"}, transportadora);
        cada(kCamposConhec, [this](const QString &n) { campo(n).habilitado = false; });
        CampoEntrada &numero = campo(QStringLiteral("NumeroConhec"));
        numero.habilitado = false;
        if (modoCab == ModoTela::Inclusao)
            numero.habilitado = true;
        else if (modoCab == ModoTela::Alteracao) {
            if (!preenchido(QStringLiteral("NumeroConhec")))
                numero.habilitado = true;
            else if (!conhecimentoCompartilhado) {
                numero.habilitado = true;
                cada(kCamposConhec, [this](const QString &n) { campo(n).habilitado = true; });
            }
        }
    }
    if (item) {
        habilita({"CodProd",  "BtIncluiProduto", "Quantidade", "PrecoNf",    "DescVlr",
                  "PercDesc", "AliqIpi",         "LbAliqIpi",  "VlrAliqIPI", "LbVlrAliqIPI",
                  "AliqIcm",  "LbAliqIcm",       "BaseIcm",    "LbBaseIcm",  "CT",
                  "CFOP",     "LabelCFOP",       "LObsFisc",   "TipoFisc",   "MostraTipoFisc"},
                 true);
        campo(QStringLiteral("UnidEnt")).habilitado = m_parametros.alterarUnidEntr;
        campo(QStringLiteral("PrecoTotal")).habilitado = m_parametros.solicitaVlrTotalItem;
        campo(QStringLiteral("PrecoCusto")).habilitado = FPrecoCustoDigitado(*this);
        campo(QStringLiteral("BtPesqOcItens")).habilitado = preenchido(QStringLiteral("NumeroOc"));
        const CampoEntrada &origem = campo(QStringLiteral("NFOrigem"));
        campo(QStringLiteral("BtItensDocOrigem")).habilitado =
            !origem.texto.trimmed().isEmpty() && origem.visivel;
        habilitaStItem(false);
    }
}

void EntradaProdutos::PCamposNaoEnabled(ParteCampos parte)
{
    const bool cab = parte == ParteCampos::Cabecalho || parte == ParteCampos::Todas;
    const bool item = parte == ParteCampos::Item || parte == ParteCampos::Todas;
    if (cab) {
        const auto desliga = [this](const QString &n) {
            if (n == QLatin1String("HoraEntr") || n == QLatin1String("IcmConhec") ||
                n.startsWith(QLatin1String("Mostra")) || (rotulo(n) && n != QLatin1String("lblNFOrigem")))
                return;
            campo(n).habilitado = false;
        };
        cada(kChavesCab, desliga);
        cada(kValoresCab, desliga);
        cada(kPagar, desliga);
        cada(kCamposConhec, desliga);
        cada(kConhecOutros, desliga);
        // The lists beside the codes are chosen from, not shown: they go with their codes.
        habilita({"MostraOperacao", "MostraPrazo", "MostraContaCxa", "MostraTipoDocto", "MostraEmpresa",
                  "MostraCentroCusto", "MostraTipoFrete", "MostraSitFrete", "MostraTransportadora"},
                 false);
        campo(QStringLiteral("btTransferencia")).habilitado = false;
        campo(QStringLiteral("GbContaPagar")).habilitado = true;
        defineBtParcelas();
    }
    if (item) {
        habilita({"CodProd",    "MostraProduto",  "Descricao2",
                  "btGrade",    "BaseIcm",        "CT",
                  "Substrib",   "BtPesqOcItens",  "BtIncluiProduto",
                  "Quantidade", "UnidEnt",        "PrecoNf",
                  "PrecoCusto", "PrecoTotal",     "DescVlr",
                  "PercDesc",   "AliqIpi",        "VlrAliqIPI",
                  "AliqIcm",    "TipoFisc",       "MostraTipoFisc",
                  "CFOP",       "AcrescimoCusto", "LblAcrescimoCusto"},
                 false);
        if (m_parametros.tipoControleSubst == QLatin1String("1"))
            habilita({"LucroST", "BaseSt", "ValorST", "AliqsT"}, false);
        GradeEspecial = false;
        campo(QStringLiteral("lbGradeEspecial")).visivel = false;
    }
}

void EntradaProdutos::PCamposVisiveis()
{
    for (const QString &n : nomesVisiveis())
        campo(n).visivel = true;
    habilita({"GbContaPagar", "ContaCxa", "MostraContaCxa"}, true);
    habilitaStItem(true);
}

void EntradaProdutos::PCamposNaoVisiveis()
{
    for (const QString &n : nomesVisiveis())
        campo(n).visivel = false;
    habilita({"Descricao2", "GbContaPagar", "CFOP", "CCFOP", "ContaCxa", "MostraContaCxa", "ObsFisc"}, false);
}

void EntradaProdutos::POpNaoVisiveis()
{
    mostra({"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtOk", "BtLista", "BtCancelar",
            "BtOkItens", "BtCancelarItens", "BtConfigurar", "btTransferencia"},
           false);
}

void EntradaProdutos::PCamposLimpa(ParteCampos parte)
{
    ItensAlterados = false;
    const bool cab = parte == ParteCampos::Cabecalho || parte == ParteCampos::Todas;
    const bool item = parte == ParteCampos::Item || parte == ParteCampos::Todas;
    if (parte == ParteCampos::Todas)
        paginaLivrosVisivel = false;
    if (cab) {
        for (const char *n : {"CodOper",
                              "CodPrazo",
                              "CodFornec",
                              "MostraFornec",
                              "NFOrigem",
                              "NumeroNf",
                              "NumeroOc",
                              "Dt_Emissao",
                              "HistPagar",
                              "TipoDocto",
                              "CodEmpresa",
                              "MostraEmpresa",
                              "NumeroConhec",
                              "NOPConh",
                              "Dt_ConhecFrete",
                              "VencFreteConh",
                              "CifFob",
                              "MostraTipoFrete",
                              "SitFreteConhec",
                              "MostraSitFrete",
                              "SerieFreteConhec",
                              "CodTranspt",
                              "MostraTransportadora",
                              "PlacaVeiculo",
                              "CCFOP",
                              "CCFOP2",
                              "ContaCxa",
                              "MostraContaCxa",
                              "ObsFisc",
                              "MostraOperacao",
                              "MostraPrazo",
                              "MostraTipoDocto"})
            campo(QString::fromLatin1(n)).texto.clear();
        if (campo(QStringLiteral("CentroCusto")).visivel) {
            campo(QStringLiteral("CentroCusto")).texto.clear();
            campo(QStringLiteral("MostraCentroCusto")).texto.clear();
        }
        habilita({"TipoDocto", "MostraTipoDocto", "CodEmpresa", "MostraEmpresa"}, false);
        // The NF-e search reads the operation just cleared.
        campo(QStringLiteral("btPesqNfe")).habilitado = false;
        defineTexto(QStringLiteral("Dt_Entrada"), m_sessao.DataMovAtual);
        for (const char *n : {"TotalNf",
                              "TotalIPI",
                              "BaseIcmNota",
                              "TotalIcm",
                              "IcmSubstit",
                              "Encargos",
                              "IPIEncargos",
                              "AliqIcmsEncargos",
                              "EncNaoTribut",
                              "DescPerc",
                              "DescVlrNf",
                              "DescBoleta",
                              "EncForaNf",
                              "FreteNf",
                              "ISS",
                              "BaseIcmFreteNf",
                              "AliqIcmFreteNf",
                              "IcmsSTrepassar",
                              "IcmsSTcomplementar",
                              "FreteConhec",
                              "IcmConhec",
                              "TotalNfConhec",
                              "BaseIcmConhec",
                              "AliqIcmConhec",
                              "STConhec",
                              "CodProj"})
            campo(QString::fromLatin1(n)).texto = QStringLiteral("0");
        cada(kStFora, [this](const QString &n) { campo(n).texto = QStringLiteral("0"); });
        for (const char *n : {"DescAbateICMS", "DescParteBaseICMSST", "DescParteBaseICMSSTForaNF"})
            campo(QString::fromLatin1(n)).marcado = true;
        defineTexto(QStringLiteral("Especie"), QStringLiteral("CTR"));
        defineTexto(QStringLiteral("Serie"), QStringLiteral("1"));
        campo(QStringLiteral("chbStFora")).marcado = false;
    }
    if (item) {
        for (const char *n : {"CodProd", "MostraProduto", "Descricao2", "SegundoCod", "TipoFisc",
                              "MostraTipoFisc", "UnidEnt"})
            campo(QString::fromLatin1(n)).texto.clear();
        if (campo(QStringLiteral("CFOP")).habilitado)
            campo(QStringLiteral("CFOP")).texto.clear();
        campo(QStringLiteral("btGrade")).habilitado = false;
        GradeEspecial = false;
        campo(QStringLiteral("lbGradeEspecial")).visivel = false;
        for (const char *n :
             {"Quantidade", "PrecoNf", "PrecoTotal", "DescVlr", "PercDesc", "AliqIpi", "VlrAliqIPI",
              "AliqIcm", "BaseIcm", "PrecoCusto", "LucroST", "ValorST", "BaseSt", "AliqsT"})
            campo(QString::fromLatin1(n)).texto = QStringLiteral("0");
        cada(kStFora, [this](const QString &n) { campo(n).texto = QStringLiteral("0"); });
        campo(QStringLiteral("Substrib")).marcado = false;
        campo(QStringLiteral("chbStFora")).marcado = false;
        if (!preenchido(QStringLiteral("NumeroNf")))
            cada(kTotaisItens, [this](const QString &n) { campo(n).texto = QStringLiteral("0"); });
    }
}

void EntradaProdutos::PHabilitaOpcao()
{
    PCamposVisiveis();
    if (pagina == PaginaEntrada::Cabecalho) {
        PCamposLimpa(ParteCampos::Todas);
        habilita({"lblNFOrigem", "NFOrigem", "btnBuscaNF"}, false);
    } else {
        PCamposLimpa(ParteCampos::Item);
        const CampoEntrada &origem = campo(QStringLiteral("NFOrigem"));
        if (origem.texto.trimmed().isEmpty() || !origem.visivel)
            campo(QStringLiteral("BtItensDocOrigem")).habilitado = false;
    }
    PCamposNaoEnabled(ParteCampos::Todas);
    status.clear();
    EntradaMostrada = ItemMostrado = false;
    modoCab = modoItem = operacaoEstoque = ModoTela::Nenhum;
    OpcaoIniciada = false;
    listaEntradasVisivel = false;
    habilita({"BtOk", "BtCancelar", "BtOkItens", "BtCancelarItens", "BtAnterior", "BtProximo", "BtSerie",
              "BtTrocaSer", "btLote"},
             false);
    habilita({"BtAnteriorItens", "BtProximoItens"}, true);
    mostra({"BtAnterior", "BtProximo", "BtVoltar"}, false);
    mostra({"btTransferencia", "BtSair", "BtLista", "BtOk", "BtCancelar", "BtOkItens", "BtCancelarItens",
            "BtInc", "BtIncItens", "BtAlt", "BtAltItens", "BtExc", "BtExcItens", "BtExibirItens", "BtCons",
            "BtPesq", "BtConfigurar"},
           true);
    foco.clear();
    // Level "0" keeps the buttons as the form was designed: nothing.
    if (m_nivel == QLatin1String("1") || m_nivel == QLatin1String("2") || m_nivel == QLatin1String("3")) {
        const shell::OpcoesMaquina &m = maquinaEntrada();
        for (const BotaoModo &b : botoesModoEntrada()) {
            const bool sim = shell::FBotaoHabilitado(m, EstadoCadastro::Ocioso, b.botao, m_nivel);
            campo(QString::fromLatin1(b.cabecalho)).habilitado = sim;
            if (b.itens)
                campo(QString::fromLatin1(b.itens)).habilitado = sim;
        }
        // Configuring the entry is the right of level "3", whoever the user is.
        campo(QStringLiteral("BtConfigurar")).habilitado = m_nivel == QLatin1String("3");
        campo(QStringLiteral("BtSair")).habilitado = true;
        const bool cab = pagina == PaginaEntrada::Cabecalho;
        if (m_nivel == QLatin1String("1"))
            foco = cab ? QStringLiteral("BtCons") : QStringLiteral("BtExibirItens");
        else
            foco = cab ? QStringLiteral("BtInc") : QStringLiteral("BtIncItens");
    }
    habilita({"ConsValorItem", "HoraEntr", "LbHoraEntr"}, false);
    campo(QStringLiteral("LObsFisc")).habilitado = true;
}

void EntradaProdutos::FormActivate()
{
    if (pagina != PaginaEntrada::Cabecalho)
        return;
    if (modoCab == ModoTela::Nenhum) {
        PHabilitaOpcao();
        return;
    }
    if (!shell::FModoGrava(modoCab))
        return;
    const auto pode = [this](const char *n) {
        const CampoEntrada &c = campo(QString::fromLatin1(n));
        return c.visivel && c.habilitado;
    };
    if (parcelas[0].valor > Decimal(0) && pode("Dt_Emissao"))
        foco = pode("ContaCxa") ? QStringLiteral("ContaCxa") : QStringLiteral("Dt_Emissao");
    else if (pode("Serie"))
        foco = QStringLiteral("Serie");
}

void EntradaProdutos::PVoltaCons()
{
    status = QStringLiteral("Consulta");
    modoCab = ModoTela::Consulta;
    listaEntradasVisivel = false;
    mostra({"BtOk", "btTransferencia", "BtCancelar"}, true);
    mostra({"BtVoltar"}, false);
    campo(QStringLiteral("BtOk")).habilitado = false;
    habilita({"BtCancelar", "BtAnterior", "BtProximo"}, true);
    mostra({"BtAnterior", "BtProximo"}, true);
    mostra({"BtAlt", "BtExc", "BtInc", "BtCons", "BtPesq", "BtLista", "BtSair", "BtConfigurar"}, true);
    habilita({"BtInc", "BtCons", "BtPesq", "BtLista", "BtConfigurar"}, false);
    PCamposVisiveis();
    PCamposNaoEnabled(ParteCampos::Cabecalho);
    EntradaMostrada = true;
    // The level on the buttons of an entry on screen (PTestaPermissao).
    const shell::OpcoesMaquina &m = maquinaEntrada();
    for (Botao b : {Botao::Alterar, Botao::Excluir}) {
        const BotaoModo &bm = *std::find_if(botoesModoEntrada().begin(), botoesModoEntrada().end(),
                                            [b](const BotaoModo &x) { return x.botao == b; });
        campo(QString::fromLatin1(bm.cabecalho)).habilitado =
            shell::FBotaoHabilitado(m, EstadoCadastro::ConsultaComRegistro, b, m_nivel);
    }
    habilita({"TipoDocto", "MostraTipoDocto", "CodEmpresa", "MostraEmpresa"}, false);
    pagina = PaginaEntrada::Cabecalho;
    paginaItensVisivel = true;
    foco.clear();
}

ResultadoOpcaoEntrada EntradaProdutos::PEscolheOpcao(Botao botao)
{
    const std::optional<ModoTela> para =
        shell::FTransicaoCadastro(maquinaEntrada(), estadoCabecalho(), botao);
    if (!para || !shell::FBotaoHabilitado(maquinaEntrada(), estadoCabecalho(), botao, m_nivel))
        return {shell::Recusa::semTexto({}), AcaoOpcaoEntrada::Nenhuma};
    if (*para == ModoTela::Lista || *para == ModoTela::Pesquisa)
        return {};
    EntradaMostrada = preenchido(QStringLiteral("NumeroNf")) && estadoCabecalho() != EstadoCadastro::Ocioso;
    modoCab = *para;
    return PExecutaOpcao();
}

ResultadoOpcaoEntrada EntradaProdutos::PExecutaOpcao()
{
    ResultadoOpcaoEntrada r;
    OpcaoIniciada = true;
    if (pagina == PaginaEntrada::Cabecalho) {
        habilita({"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtConfigurar"}, false);
        habilita({"BtOk", "BtCancelar"}, true);
    }
    const auto chaveDaNota = [this] {
        campo(QStringLiteral("BtOk")).habilitado = false;
        habilita({"NumeroNf", "CodFornec", "BtIncluirFornec"}, true);
        campo(QStringLiteral("btPesqNfe")).habilitado = preenchido(QStringLiteral("CodOper"));
        pagina = PaginaEntrada::Cabecalho;
        foco = QStringLiteral("NumeroNf");
    };
    switch (modoCab) {
    case ModoTela::Inclusao:
        status = QStringLiteral("Inclusão");
        PCamposEnabled(ParteCampos::Cabecalho);
        PCamposLimpa(ParteCampos::Todas);
        defineTexto(QStringLiteral("Dt_Entrada"), m_sessao.DataMovAtual);
        pagina = PaginaEntrada::Cabecalho;
        foco = QStringLiteral("CodOper");
        break;
    case ModoTela::Alteracao:
        status = QStringLiteral("Alteração");
        PCamposNaoEnabled(ParteCampos::Cabecalho);
        if (EntradaMostrada) {
            const OperacaoEntrada *daNota = FOperacao(registroEntrada.value(QStringLiteral("CODOPER")));
            if (!daNota)
                daNota = operacaoAtual();
            if (daNota && (daNota->sim("DEVCONSIG") || daNota->sim("ENTCONSIG"))) {
                r.recusa = shell::Recusa::de(QString::fromUtf8(kMsgNotaConsignacao));
                r.acao = AcaoOpcaoEntrada::CancelaOpcao;
                break;
            }
            const OperacaoEntrada *op = operacaoAtual();
            const QDate entrada =
                QDate::fromString(texto(QStringLiteral("Dt_Entrada")), QStringLiteral("dd/MM/yyyy"));
            const PeriodoFiscal &pf = m_parametros.periodoFiscal;
            if (op && op->coluna("GERALIVROS") != QLatin1String("2") && entrada.isValid() &&
                pf.filialCadastrada &&
                !(pf.inicio.isValid() && pf.fim.isValid() && entrada >= pf.inicio && entrada <= pf.fim)) {
                r.recusa =
                    shell::Recusa::de(QString::fromUtf8(kMsgForaPeriodoFiscal) +
                                      pf.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                      QStringLiteral(" a ") + pf.fim.toString(QStringLiteral("dd/MM/yyyy")));
                // The header stays disabled: only Ok and Cancelar act.
                break;
            }
            campo(QStringLiteral("BtOk")).habilitado = true;
            PCamposEnabled(ParteCampos::Cabecalho);
            const bool gera = op && op->sim("GERAPAGAR");
            habilita({"TipoDocto", "MostraTipoDocto"}, gera);
            campo(QStringLiteral("BtParcelaFrete")).habilitado = preenchido(QStringLiteral("VencFreteConh"));
            habilita({"CodEmpresa", "MostraEmpresa"}, gera && m_parametros.gerarFinanceiroEmOutraFilial);
            habilita({"NumeroNf", "btPesqNfe", "NumeroOc", "BtPesqOc", "BtMostraOC", "CodFornec",
                      "BtIncluirFornec", "CodOper", "MostraOperacao", "Dt_Entrada", "BtAnterior",
                      "BtProximo"},
                     false);
            pagina = PaginaEntrada::Cabecalho;
            if (op && op->sim("INFOBSLIVROFISCAL"))
                habilita({"ObsFisc", "LObsFisc"}, true);
            foco = QStringLiteral("CodPrazo");
        } else {
            chaveDaNota();
            PCamposLimpa(ParteCampos::Todas);
        }
        break;
    case ModoTela::Consulta:
        status = QStringLiteral("Consulta");
        PCamposNaoEnabled(ParteCampos::Cabecalho);
        EntradaMostrada = true;
        PCamposLimpa(ParteCampos::Todas);
        chaveDaNota();
        break;
    case ModoTela::Exclusao:
        status = QStringLiteral("Exclusão");
        if (EntradaMostrada) {
            r.acao = AcaoOpcaoEntrada::Exclui;
            break;
        }
        PCamposLimpa(ParteCampos::Todas);
        PCamposNaoEnabled(ParteCampos::Cabecalho);
        chaveDaNota();
        break;
    default:
        break;
    }
    defineBtParcelas();
    campo(QStringLiteral("BtFinalizaNf")).habilitado =
        modoCab == ModoTela::Inclusao || modoCab == ModoTela::Alteracao || modoCab == ModoTela::Exclusao;
    return r;
}

ResultadoOpcaoEntrada EntradaProdutos::PExecutaOpcaoItens()
{
    ResultadoOpcaoEntrada r;
    OpcaoIniciada = true;
    habilita({"BtOkItens", "BtCancelarItens"}, true);
    habilita({"BtIncItens", "BtAltItens", "BtExcItens", "BtExibirItens", "BtAnteriorItens", "BtProximoItens"},
             false);
    const OperacaoEntrada *op = operacaoAtual();
    const auto custoEIpi = [this, op] {
        const QString codOper = texto(QStringLiteral("CodOper"));
        const bool servico = produtoItem && produtoItem->tipoProd == QLatin1String("S");
        if (!codOper.isEmpty() && FCodigoNaLista(codOper, m_parametros.gravaCusto)) {
            habilita({"AcrescimoCusto", "LblAcrescimoCusto"}, false);
            defineTexto(QStringLiteral("AcrescimoCusto"), {});
        } else {
            const bool sim = !servico && m_parametros.formulaPC.contains(QLatin1String("MF_ACRESCIMOCUSTO"),
                                                                         Qt::CaseInsensitive);
            habilita({"AcrescimoCusto", "LblAcrescimoCusto"}, sim);
            if (!sim)
                defineTexto(QStringLiteral("AcrescimoCusto"), {});
        }
        if (produtoItem && servico)
            habilita({"AliqIpi", "LbAliqIpi", "VlrAliqIPI", "LbVlrAliqIPI"}, false);
        else
            mostra({"AliqIpi", "LbAliqIpi", "AliqIcm", "LbAliqIcm", "BaseIcm", "LbBaseIcm", "VlrAliqIPI",
                    "LbVlrAliqIPI"},
                   true);
        const bool fora = campo(QStringLiteral("chbStFora")).marcado;
        cada(kStFora, [this, fora](const QString &n) { campo(n).habilitado = fora; });
    };
    const auto unidadeCompra = [this] {
        const bool serie = m_parametros.controleSerie && produtoItem && produtoItem->controleSerie;
        const bool lote = m_parametros.controleLote && produtoItem && produtoItem->controleLote;
        if (serie || lote)
            campo(QStringLiteral("UnidEnt")).habilitado = false;
    };
    switch (modoItem) {
    case ModoTela::Inclusao:
        status = QStringLiteral("Inclusão de Itens");
        PCamposLimpa(ParteCampos::Item);
        PCamposEnabled(ParteCampos::Item);
        if (campo(QStringLiteral("NumeroOc")).habilitado && preenchido(QStringLiteral("NumeroOc")))
            campo(QStringLiteral("BtPesqOcItens")).habilitado = true;
        foco = QStringLiteral("CodProd");
        break;
    case ModoTela::Alteracao:
        status = QStringLiteral("Alteração de Itens");
        if (ItemMostrado) {
            PCamposEnabled(ParteCampos::Item);
            const int grade = produtoItem ? produtoItem->grade : 0;
            GradeEspecial = grade == 2;
            campo(QStringLiteral("lbGradeEspecial")).visivel = GradeEspecial;
            campo(QStringLiteral("btGrade")).habilitado = grade > 0 && !GradeEspecial;
            const bool lote = m_parametros.controleLote && produtoItem && produtoItem->controleLote;
            if (op && !op->sim("ATUALEST")) {
                if (lote)
                    r.recusa.avisos.push_back(
                        {shell::TipoMensagem::Aviso, QString::fromUtf8(kMsgLoteSemEstoque)});
            } else
                campo(QStringLiteral("btLote")).habilitado = lote;
            // The serials of a serial product on an operation that moves stock.
            const bool serie = m_parametros.controleSerie && produtoItem && produtoItem->controleSerie &&
                               op && op->sim("ATUALEST");
            habilita({"BtSerie", "BtTrocaSer"}, serie);
            habilita({"CodProd", "MostraProduto", "Descricao2", "BtIncluiProduto"}, false);
            unidadeCompra();
            campo(QStringLiteral("BtPesqOcItens")).habilitado = preenchido(QStringLiteral("NumeroOc"));
            if (m_parametros.bloqueiaAlteracaoQtItemNf && preenchido(QStringLiteral("NumeroOc"))) {
                campo(QStringLiteral("Quantidade")).habilitado = false;
                foco = QStringLiteral("PrecoNf");
            } else {
                campo(QStringLiteral("Quantidade")).habilitado = true;
                foco = QStringLiteral("Quantidade");
            }
            if (produtoItem && produtoItem->lotesConsumidos) {
                habilita({"Quantidade", "btLote"}, false);
                foco = QStringLiteral("PrecoNf");
            }
        } else {
            PCamposLimpa(ParteCampos::Item);
            campo(QStringLiteral("CodProd")).habilitado = true;
            unidadeCompra();
            habilita({"BtIncluiProduto", "BtPesqOcItens"}, true);
            foco = QStringLiteral("CodProd");
        }
        custoEIpi();
        break;
    case ModoTela::Exclusao:
        status = QStringLiteral("Exclusão de Itens");
        if (ItemMostrado) {
            r.acao = AcaoOpcaoEntrada::Exclui;
            break;
        }
        PCamposLimpa(ParteCampos::Item);
        PCamposNaoEnabled(ParteCampos::Item);
        habilita({"CodProd", "BtIncluiProduto", "BtPesqOcItens"}, true);
        foco = QStringLiteral("CodProd");
        break;
    default:
        break;
    }
    return r;
}

void EntradaProdutos::PMostraPesquisa()
{
    modoCab = ModoTela::Pesquisa;
    POpNaoVisiveis();
    PCamposNaoVisiveis();
    habilita(
        {"BtInc", "BtExc", "BtCons", "BtPesq", "BtAlt", "BtSair", "BtLista", "BtConfigurar", "BtCancelar"},
        false);
    paginaItensVisivel = false;
    listaEntradasVisivel = true;
    foco = QStringLiteral("GridNfEntrC");
}

QString EntradaProdutos::FBotaoDaTecla(int numero) const
{
    const bool cab = pagina == PaginaEntrada::Cabecalho;
    switch (numero) {
    case 2:
        return cab ? QStringLiteral("BtInc") : QStringLiteral("BtIncItens");
    case 3:
        return cab ? QStringLiteral("BtAlt") : QStringLiteral("BtAltItens");
    case 4:
        return cab ? QStringLiteral("BtExc") : QStringLiteral("BtExcItens");
    case 5:
        return QStringLiteral("BtCons");
    case 6:
        return QStringLiteral("F6");
    case 7:
        return QStringLiteral("btGrade");
    case 8:
        return cab ? QStringLiteral("BtPesq") : QStringLiteral("BtExibirItens");
    case 9:
        return QStringLiteral("BtDadosUltEnt");
    case 10:
        return QStringLiteral("BtItensDocOrigem");
    case 11:
        if (pagina == PaginaEntrada::Itens)
            return modoItem == ModoTela::Inclusao ? QStringLiteral("BtPesqOcItens") : QString();
        return cab ? QStringLiteral("BtParcelaFrete") : QString();
    case 12:
        return shell::FModoGrava(modoCab) ? QStringLiteral("BtParcelas") : QString();
    default:
        return {};
    }
}

} // namespace compras

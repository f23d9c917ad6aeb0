#include "printing/ConfiguracaoImpressao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Computador.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"

#include <QFileInfo>

namespace impressao {

namespace {

bool marcado(const QString &v)
{
    return v.trimmed().compare(QLatin1String("V"), Qt::CaseInsensitive) == 0;
}
bool marcadoOuSim(const QString &v)
{
    return marcado(v) || v.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}
QString vf(bool b)
{
    return b ? QStringLiteral("V") : QStringLiteral("F");
}
int inteiro(const db::Linha &l, const char *c)
{
    const QString nome = QLatin1String(c);
    return l.nulo(nome) ? 0 : int(l.inteiro(nome));
}

// Starts the job. A printer that does not open is told in the set-up's own words, once: they take
// the place of the engine's warning of the same start (a preview keeps the engine's).
bool iniciaJob(TPrintFast &pf)
{
    if (pf.FIniciaImpressao())
        return true;
    if (!pf.Preview)
        pf.PSubstituiAvisoNaoPronta({shell::TipoMensagem::Aviso,
                                     QStringLiteral("Não conseguiu acessar a impressora!"),
                                     QStringLiteral("Aviso")});
    return false;
}

ConfiguracaoRelatorio daLinha(const db::Linha &l, bool relatorP)
{
    ConfiguracaoRelatorio c;
    c.sistema = l.texto(u"SISTEMA");
    c.opcaoMenu = l.texto(u"OPCAOMENU");
    c.tamanhoForm = inteiro(l, "TAMANHOFORM");
    c.linhasCabecalho = inteiro(l, "LINHASCABECALHO");
    c.linhasRodape = inteiro(l, "LINHASRODAPE");
    c.porta = l.texto(u"PORTA");
    c.impressora = l.texto(u"IMPRESSORA").trimmed();
    c.compressao = l.texto(u"COMPRESSAO").trimmed();
    c.negrito = marcado(l.texto(u"NEGRITO"));
    c.expandido = marcado(l.texto(u"EXPANDIDO"));
    c.oitoLinhas = marcado(l.texto(u"XL_P"));
    if (relatorP) {
        c.configLocal = l.texto(u"CONFIGLOCAL");
        c.estiloWindows = marcadoOuSim(l.texto(u"ESTILOWINDOWS"));
        c.paisagem = marcadoOuSim(l.texto(u"PAISAGEM"));
        c.tamFonteWin = inteiro(l, "TAMFONTEWIN");
        c.zoom = inteiro(l, "ZOOM");
    }
    return c;
}

std::optional<ConfiguracaoRelatorio> leRelatorP(db::Conexao &c, const QString &sistema, const QString &opcao,
                                                const QString &local)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT * FROM RELATORP WHERE SISTEMA = :PSistema AND OPCAOMENU = "
                                   ":POpcaoMenu AND CONFIGLOCAL = :PConfigLocal"),
                    {{QStringLiteral("PSistema"), sistema},
                     {QStringLiteral("POpcaoMenu"), opcao},
                     {QStringLiteral("PConfigLocal"), local}});
    if (r.vazio())
        return std::nullopt;
    return daLinha(r.primeira(), true);
}

QByteArray compressaoLiga(const QString &c)
{
    if (c == QLatin1String("pCompr20"))
        return Compr20Liga;
    if (c == QLatin1String("pCompr175"))
        return Compr175Liga;
    if (c == QLatin1String("pElite12"))
        return Elite12Liga;
    return QByteArray();
}

void aplicaModelo(TPrintFast &pf, const QString &nome)
{
    if (const auto m = modeloDoNome(nome))
        pf.PrinterName = *m;
}

void enviaLigados(TPrintFast &pf, const QString &compressao, bool negrito, bool expandido, bool oitoLinhas)
{
    PDesligaAtributos(pf);
    pf.PEnviaCodigo(compressaoLiga(compressao));
    if (negrito)
        pf.PEnviaCodigo(NegritoLiga);
    if (expandido)
        pf.PEnviaCodigo(ExpandidoLiga);
    if (oitoLinhas)
        pf.PEnviaCodigo(OitoLinhasLiga);
}

void margens(TPrintFast &pf, EstadoImpressao &g, int tamanho, int cabecalho, int rodape)
{
    pf.QtLines = tamanho - cabecalho - rodape;
    pf.LinesHeader = cabecalho;
    pf.LinesFooter = rodape;
    g.LinhasCabecalhoImpressao = cabecalho;
    g.LinhasRodapeImpressao = rodape;
}

int numeroVetor(const QString &s)
{
    return s.trimmed().isEmpty() ? 0 : shell::textoParaInteiro(s.trimmed());
}

} // namespace

QString FChaveRelatorio(const QString &relatorio)
{
    return relatorio.left(8);
}

QString FConfigLocalImpressora(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CONFIGIMPRESSORAPORFILIAL FROM PARACAD"));
    if (!r.vazio() && r.primeira().texto(u"CONFIGIMPRESSORAPORFILIAL").trimmed() == QLatin1String("S"))
        return sessao.CodEmpresaAtual + chave;
    return chave;
}

std::optional<ConfiguracaoRelatorio> buscaRelatorP(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const QString &chave, ConfiguracaoRelatorio *chaveUsada)
{
    const QString sistema = sessao.CodSistema;
    const QString opcao = FConfigLocalImpressora(conexao, sessao, FChaveRelatorio(chave));
    QString local = shell::FNomeComputador();
    auto linha = leRelatorP(conexao, sistema, opcao, local);
    if (!linha) {
        local = ConfigPadrao;
        linha = leRelatorP(conexao, sistema, opcao, local);
    }
    if (chaveUsada) {
        chaveUsada->sistema = sistema;
        chaveUsada->opcaoMenu = opcao;
        chaveUsada->configLocal = local;
    }
    return linha;
}

ConfiguracaoRelatorio buscaRlPadrao(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave)
{
    db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM RLPADRAO WHERE SISTEMA = :PSistema AND OPCAOMENU = :POpcao"),
        {{QStringLiteral("PSistema"), sessao.CodSistema},
         {QStringLiteral("POpcao"), FChaveRelatorio(chave)}});
    if (r.vazio())
        r = conexao.consultar(QStringLiteral("SELECT FIRST 1 * FROM RLPADRAO ORDER BY SISTEMA, OPCAOMENU"));
    return r.vazio() ? ConfiguracaoRelatorio() : daLinha(r.primeira(), false);
}

bool PConfiguraImpressora(TPrintFast &pf, const QString &chave, db::Conexao &conexao,
                          const shell::Sessao &sessao, EstadoImpressao &g)
{
    pf.PAtribuiPaginas(g.PaginasImpressao);
    pf.PAtribuiTodasPaginas(g.TodasPaginasImpressao);
    pf.PAtribuiArquivoPaginas(g.ArquivoImpressao);
    pf.PAtribuiReimpressao(g.ReimprimeArquivoImpressao);
    const QString k = FChaveRelatorio(chave);
    auto &v = g.VetorImpressao;

    if (!v[0].isEmpty()) {
        margens(pf, g, numeroVetor(v[0]), numeroVetor(v[1]), numeroVetor(v[2]));
        pf.PrinterPort = v[3];
        aplicaModelo(pf, v[8]);
        pf.Windows.PrintForWindows = v[9] == QLatin1String("True");
        pf.Paisagem = v[10] == QLatin1String("True");
        if (!pf.Windows.PrintForWindows && pf.QtLines > 64)
            pf.QtLines = 64;
        const bool iniciou = iniciaJob(pf);
        if (iniciou)
            enviaLigados(pf, v[4], v[5] == QLatin1String("True"), v[6] == QLatin1String("True"),
                         v[7] == QLatin1String("True"));
        // Every entry is used once: a desktop-printing choice must not stick to later reports.
        for (QString &e : v)
            e.clear();
        ConfiguracaoRelatorio usada;
        if (buscaRelatorP(conexao, sessao, k, &usada)) {
            pf.Sistema = usada.sistema;
            pf.OpcaoMenu = usada.opcaoMenu;
            pf.ConfigLocal = usada.configLocal;
        } else {
            pf.Sistema = sessao.CodSistema;
            pf.OpcaoMenu = k;
            pf.ConfigLocal = ConfigPadrao;
        }
        return iniciou;
    }

    ConfiguracaoRelatorio usada;
    const auto linha = buscaRelatorP(conexao, sessao, k, &usada);
    pf.Sistema = usada.sistema;
    pf.OpcaoMenu = usada.opcaoMenu;
    pf.ConfigLocal = usada.configLocal;
    if (linha) {
        margens(pf, g, linha->tamanhoForm, linha->linhasCabecalho, linha->linhasRodape);
        pf.PrinterPort = linha->porta;
        pf.Windows.PrintForWindows = linha->estiloWindows;
        pf.Paisagem = linha->paisagem;
        if (!pf.Windows.PrintForWindows && pf.QtLines > 64)
            pf.QtLines = 64;
        aplicaModelo(pf, linha->impressora);
        pf.TamFonteWin = linha->tamFonteWin;
        pf.Zoom = linha->zoom;
        if (!iniciaJob(pf))
            return false;
        enviaLigados(pf, linha->compressao, linha->negrito, linha->expandido, linha->oitoLinhas);
        return true;
    }
    const ConfiguracaoRelatorio p = buscaRlPadrao(conexao, sessao, k);
    margens(pf, g, p.tamanhoForm, p.linhasCabecalho, p.linhasRodape);
    pf.PrinterPort = p.porta;
    pf.Windows.PrintForWindows = v[9] == QLatin1String("True");
    if (!pf.Windows.PrintForWindows && pf.QtLines > 64)
        pf.QtLines = 64;
    aplicaModelo(pf, p.impressora);
    if (!iniciaJob(pf))
        return false;
    enviaLigados(pf, p.compressao, p.negrito, p.expandido, p.oitoLinhas);
    return true;
}

void PDesligaAtributos(TPrintFast &pf)
{
    for (const QByteArray *c : {&Compr175Desliga, &Compr20Desliga, &Elite12Desliga, &NegritoDesliga,
                                &ExpandidoDesliga, &OitoLinhasDesliga})
        pf.PEnviaCodigo(*c);
}

void PPulaLinhas(TPrintFast &pf, int quantidade)
{
    for (int i = 0; i < quantidade; ++i)
        pf.PEscreve(QByteArray(), QString(), 0, true);
}

QStringList PListaImpressoras()
{
    return filasConhecidas();
}

int FIndiceImpressora(const QString &nome)
{
    const QStringList l = PListaImpressoras();
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const std::vector<ItemLista> &listaModelos()
{
    static const std::vector<ItemLista> l = {
        {QStringLiteral("Impressora Padrão do Windows"), QString()},
        {QStringLiteral("Canon BJC4000"), QStringLiteral("pfCanonBJC4000")},
        {QStringLiteral("Família HP Deskjet 500"), QStringLiteral("pfDeskjet500")},
        {QStringLiteral("Família HP Deskjet 600"), QStringLiteral("pfDeskjet600")},
        {QStringLiteral("Emilia PS"), QStringLiteral("pfEmiliaPS")},
        {QStringLiteral("Epson 24 Agulhas"), QStringLiteral("pfEpson24pinos")},
        {QStringLiteral("Epson 9   Agulhas"), QStringLiteral("pfEpson9pinos")},
        {QStringLiteral("Epson Stylus C2"), QStringLiteral("pfEpsonStylusC2")},
        {QStringLiteral("Padrão IBM"), QStringLiteral("pfPadraoIBM")},
        {QStringLiteral("Rima"), QStringLiteral("pfRima")}};
    return l;
}

std::vector<ItemLista> listaPortas()
{
    std::vector<ItemLista> r{{QStringLiteral("Impressora Padrão do Windows"), QString()}};
    for (const QString &fila : filasConhecidas())
        r.push_back({fila, fila});
    // Only the parallel ports this machine has; serial device files exist with or without a
    // printer behind them, so those ports are typed.
    for (int i = 1; i <= 9; ++i) {
        const QString lpt = QStringLiteral("LPT%1").arg(i);
        if (QFileInfo::exists(resolvePorta(lpt).caminho))
            r.push_back({lpt, lpt});
    }
    return r;
}

const std::vector<ItemLista> &listaCompressoes()
{
    static const std::vector<ItemLista> l = {
        {QStringLiteral("Compressão em 10    c/pol"), QString()},
        {QStringLiteral("Compressão em 12    c/pol"), QStringLiteral("pElite12")},
        {QStringLiteral("Compressão em 17,5 c/pol"), QStringLiteral("pCompr175")},
        {QStringLiteral("Compressão em 20    c/pol"), QStringLiteral("pCompr20")}};
    return l;
}

CargaConfigImp PCarregaDados(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave)
{
    CargaConfigImp c;
    const auto linha = buscaRelatorP(conexao, sessao, chave);
    if (!linha) {
        BtPadrao(conexao, sessao, chave, c.valores);
        return c;
    }
    c.achou = true;
    c.configLocal = linha->configLocal;
    c.linhaLocal = !linha->configLocal.trimmed().isEmpty() && linha->configLocal != ConfigPadrao;
    c.paisagemDaLinha = linha->paisagem;
    ValoresConfigImp &v = c.valores;
    v.linhas = linha->tamanhoForm;
    v.cabecalho = linha->linhasCabecalho;
    v.rodape = linha->linhasRodape;
    v.porta = linha->porta;
    v.impressora = linha->impressora;
    v.compressao = linha->compressao;
    v.negrito = linha->negrito;
    v.expandido = linha->expandido;
    v.oitoLinhas = linha->oitoLinhas;
    v.impWindows = linha->estiloWindows;
    v.paisagem = linha->paisagem;
    return c;
}

void BtPadrao(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave, ValoresConfigImp &v)
{
    const ConfiguracaoRelatorio p = buscaRlPadrao(conexao, sessao, FChaveRelatorio(chave).toUpper());
    v.linhas = p.tamanhoForm;
    v.cabecalho = p.linhasCabecalho;
    v.rodape = p.linhasRodape;
    for (const ItemLista &i : listaPortas())
        if (i.valor == p.porta)
            v.porta = p.porta;
    for (const ItemLista &i : listaModelos())
        if (i.valor == p.impressora)
            v.impressora = p.impressora;
    for (const ItemLista &i : listaCompressoes())
        if (i.valor == p.compressao)
            v.compressao = p.compressao;
    v.negrito = v.negrito || p.negrito;
    v.expandido = v.expandido || p.expandido;
    v.oitoLinhas = v.oitoLinhas || p.oitoLinhas;
}

void PGravaDados(db::Conexao &conexao, const shell::Sessao &sessao, const QString &chave,
                 const ValoresConfigImp &v, bool local)
{
    db::Transacao t(conexao);
    const QString sistema = sessao.CodSistema;
    const QString opcao = FConfigLocalImpressora(conexao, sessao, FChaveRelatorio(chave));
    const QString computador = shell::FNomeComputador();
    if (!local)
        conexao.executar(QStringLiteral("DELETE FROM RELATORP WHERE SISTEMA = :PSistema AND "
                                        "OPCAOMENU = :POpcao AND CONFIGLOCAL = :PLocal"),
                         {{QStringLiteral("PSistema"), sistema},
                          {QStringLiteral("POpcao"), opcao},
                          {QStringLiteral("PLocal"), computador}});
    const QString configLocal = local ? computador : ConfigPadrao;
    conexao.executar(
        QStringLiteral("UPDATE OR INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, "
                       "NUMERORELATORIO, TAMANHOFORM, LINHASCABECALHO, LINHASRODAPE, PORTA, "
                       "IMPRESSORA, COMPRESSAO, NEGRITO, EXPANDIDO, XL_P, ESTILOWINDOWS, PAISAGEM) "
                       "VALUES (:PSistema, :POpcao, :PLocal, 0, :PLinhas, :PCabecalho, :PRodape, "
                       ":PPorta, :PImpressora, :PCompressao, :PNegrito, :PExpandido, :PXlp, "
                       ":PWindows, :PPaisagem) MATCHING (SISTEMA, OPCAOMENU, CONFIGLOCAL)"),
        {{QStringLiteral("PSistema"), sistema},
         {QStringLiteral("POpcao"), opcao},
         {QStringLiteral("PLocal"), configLocal},
         {QStringLiteral("PLinhas"), v.linhas},
         {QStringLiteral("PCabecalho"), v.cabecalho},
         {QStringLiteral("PRodape"), v.rodape},
         {QStringLiteral("PPorta"), v.porta},
         {QStringLiteral("PImpressora"), v.impressora},
         {QStringLiteral("PCompressao"), v.compressao},
         {QStringLiteral("PNegrito"), vf(v.negrito)},
         {QStringLiteral("PExpandido"), vf(v.expandido)},
         {QStringLiteral("PXlp"), vf(v.oitoLinhas)},
         {QStringLiteral("PWindows"), vf(v.impWindows)},
         {QStringLiteral("PPaisagem"), vf(v.paisagem)}});
    t.confirmar();
}

void PGravaVetor(EstadoImpressao &estado, const ValoresConfigImp &v, bool paisagemDaLinha)
{
    auto &e = estado.VetorImpressao;
    e[0] = QString::number(v.linhas);
    e[1] = QString::number(v.cabecalho);
    e[2] = QString::number(v.rodape);
    e[3] = v.porta;
    e[4] = v.compressao;
    e[8] = v.impressora;
    if (v.negrito)
        e[5] = QStringLiteral("True");
    if (v.expandido)
        e[6] = QStringLiteral("True");
    if (v.oitoLinhas)
        e[7] = QStringLiteral("True");
    if (v.impWindows) {
        e[9] = QStringLiteral("True");
        e[10] = paisagemDaLinha ? QStringLiteral("True") : QStringLiteral("False");
    }
}

void PLimpaVetor(EstadoImpressao &estado)
{
    for (QString &s : estado.VetorImpressao)
        s.clear();
}

} // namespace impressao

namespace impressao {

std::function<db::Conexao *()> &conexaoImpressao()
{
    static std::function<db::Conexao *()> f;
    return f;
}

void gravaFonteZoom(db::Conexao &conexao, const TPrintFast &pf)
{
    db::Transacao t(conexao);
    conexao.executar(
        QStringLiteral("UPDATE OR INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, "
                       "NUMERORELATORIO, TAMFONTEWIN, ZOOM) VALUES (:PSistema, :POpcaoMenu, "
                       ":PConfigLocal, 0, :PFonte, :PZoom) MATCHING (SISTEMA, OPCAOMENU, CONFIGLOCAL)"),
        {{QStringLiteral("PSistema"), pf.Sistema},
         {QStringLiteral("POpcaoMenu"), pf.OpcaoMenu},
         {QStringLiteral("PConfigLocal"), pf.ConfigLocal},
         {QStringLiteral("PFonte"), pf.TamFonteWin},
         {QStringLiteral("PZoom"), pf.Zoom}});
    t.confirmar();
}

} // namespace impressao

#include "ConfiguracaoNF.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

#include <cstdlib>
#include <optional>

namespace faturamento {

namespace {

using T = TipoAjusteNF;

AjusteNF marca(const char *nome, const char *tabela, const char *coluna, const QString &rotulo, int pagina)
{
    AjusteNF a;
    a.nome = QString::fromLatin1(nome);
    a.tabela = QString::fromLatin1(tabela);
    a.coluna = QString::fromLatin1(coluna);
    a.rotulo = rotulo;
    a.pagina = pagina;
    return a;
}

AjusteNF com(AjusteNF a, TipoAjusteNF tipo)
{
    a.tipo = tipo;
    return a;
}

AjusteNF valor(const char *nome, const char *tabela, const char *coluna, const QString &rotulo, int pagina,
               int casas = 2)
{
    AjusteNF a = com(marca(nome, tabela, coluna, rotulo, pagina), T::Valor);
    a.casas = casas;
    return a;
}

AjusteNF texto(const char *nome, const char *tabela, const char *coluna, const QString &rotulo, int pagina,
               int tamanho)
{
    AjusteNF a = com(marca(nome, tabela, coluna, rotulo, pagina), T::Texto);
    a.tamanho = tamanho;
    return a;
}

AjusteNF indice(const char *nome, const char *tabela, const char *coluna, const QString &rotulo, int pagina,
                QStringList legendas, int base = 0)
{
    AjusteNF a = com(marca(nome, tabela, coluna, rotulo, pagina), T::Indice);
    a.legendas = std::move(legendas);
    a.base = base;
    return a;
}

AjusteNF opcao(const char *nome, const char *tabela, const char *coluna, const QString &rotulo, int pagina,
               QStringList legendas, QStringList valores, int outro)
{
    AjusteNF a = com(marca(nome, tabela, coluna, rotulo, pagina), T::Opcao);
    a.legendas = std::move(legendas);
    a.valores = std::move(valores);
    a.outro = outro;
    return a;
}

std::vector<AjusteNF> montaAjustes()
{
    std::vector<AjusteNF> v;
    // Page 0: numbers, receivables and the client.
    v.push_back(
        com(marca("NumerDp", "PARAFAT", "NUMERDP", QStringLiteral("Número duplicata:"), 0), T::Texto));
    v.back().tamanho = 9;
    v.push_back(marca("Vendedor2", "PARAFAT", "PEDE2VENDEDORESNF", QStringLiteral("Pede 2º vendedor"), 0));
    v.push_back(marca("MostraDesc", "PARAFAT", "DESCONTOCAB", QStringLiteral("Habilita descontos"), 0));
    v.push_back(marca("DescFin", "PARAFAT", "DESCFINANCNF",
                      QStringLiteral("Habilitar desconto para contas a receber"), 0));
    v.push_back(marca("BancoCart", "PARAFAT", "PEDIRBANCOCARTNF",
                      QStringLiteral("Pedir banco e carteira ao gerar contas a receber"), 0));
    v.back().dica =
        QStringLiteral("Caso não seja informado, o sistema irá gravar (Carteira = '999' / Banco = '9999')");
    v.push_back(marca("ResumoICMDigEmNF", "PARAFAT", "RESUMOICMDIGEMNF",
                      QStringLiteral("Resumo do ICMS nos dados adicionais"), 0));
    v.push_back(marca("ClassificacaoDadosAdicionais", "PARAFAT", "CLASFISCDADOSADC",
                      QStringLiteral("Imprimir classificação fiscal nos dados adicionais"), 0));
    v.push_back(texto("CodEmpresa", "PARAFAT", "CODEMPCXANF",
                      QStringLiteral("Empresa a gerar caixa NF saída"), 0, 2));
    v.push_back(indice(
        "ClienteAtrasoNF", "PARAFAT", "CLIENTEATRASONF", QStringLiteral("Se o cliente estiver em atraso:"), 0,
        {QStringLiteral("Avisa"), QStringLiteral("Bloqueia"), QStringLiteral("Pede senha")}, 1));
    v.push_back(marca("CbTrataClienteAtrasoNFAVista", "PARANF", "TRATACLIENTEATRASONFAVISTA",
                      QStringLiteral("Mesmo com prazo à vista"), 0));
    v.push_back(
        opcao("ChecaLimiteCliente", "PARAFAT", "CHECALIMITECLIENTE",
              QStringLiteral("Limite de crédito do cliente nos pedidos - se ultrapassar"), 0,
              {QStringLiteral("Não conferir"), QStringLiteral("Pedir senha"), QStringLiteral("Proibir")},
              {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P")}, 0));
    v.push_back(com(marca("DecimaisPrecoDigNf", "PARAFAT", "DECIMAISPRECODIGNF",
                          QStringLiteral("Decimais no preço produto:"), 0),
                    T::Digito));
    v.push_back(com(marca("DECIMAISQTDEDIGNF", "PARATLM", "DECIMAISQTDEDIGNF",
                          QStringLiteral("Decimais na qtd. produtos:"), 0),
                    T::Digito));
    v.push_back(com(marca("CalcPesoNota", "PARAFAT", "PESOPORNOTA",
                          QStringLiteral("Calcular peso automaticamente e por nota"), 0),
                    T::MarcaInvertida));
    v.push_back(marca("ImpDuplicata", "PARATLM", "EMITEDUPLICATANANF",
                      QStringLiteral("Impressão de duplicata ao faturar nota fiscal"), 0));
    v.push_back(
        marca("MudarComissaoNf", "PARATLM", "MUDARCOMISSAONF", QStringLiteral("Permite mudar comissão"), 0));
    v.push_back(marca("GeraRecDtEntrega", "PARATLM", "GERARECDTENTREGA",
                      QStringLiteral("Gerar receber pela data de entrega"), 0));
    v.push_back(marca("ImpVenctoNfSemCR", "PARATLM", "IMPVENCTONFSEMCR",
                      QStringLiteral("Operações que não geram receber, imprimir vencto"), 0));
    v.push_back(marca("GeraCredDevol", "PARATLM", "DEVOLSEMPRECREDITO",
                      QStringLiteral("Sempre gerar crédito para devoluções"), 0));

    // Page 1: the entry's behaviour.
    v.push_back(marca("FinalizaOrcNF", "PARATLM", "FINALIZAORCNF",
                      QStringLiteral("Fechar orçamento ao importá-lo"), 1));
    v.push_back(marca("ExigeControleEntrega", "PARATLM", "EXIGECONTROLEENTREGA",
                      QStringLiteral("Somente importar PDV que teve controle de entrega"), 1));
    v.push_back(valor("PercMax", "PARATLM", "PERCMAXDESCNF", QStringLiteral("% Máximo de desc."), 1, 1));
    v.back().nota = QStringLiteral("(global)");
    v.push_back(marca("UsarDescMaxProd", "PARACAD", "USARDESCMAXPROD",
                      QStringLiteral("Checar desconto máximo do item"), 1));
    v.push_back(marca("MostraValorIPI", "PARACAD", "MOSTRAVALORIPI", QStringLiteral("Mostrar valor IPI"), 1));
    v.push_back(marca("PermiteAlterarCliente", "PARANF", "PERMITEALTERARCLIENTE",
                      QStringLiteral("Permite Alterar Cliente"), 1));
    v.push_back(marca("PermiteOrcNfPDV", "PARANF", "PERMITEORCNFPDV",
                      QStringLiteral("Permitir importar orçamento para o Pdv e Nf"), 1));
    v.push_back(marca("AlteraComponentesKit", "PARANF", "ALTERACOMPONENTESKIT",
                      QStringLiteral("Alterar componentes do kit"), 1));
    v.push_back(marca("ImportCompItens", "PARANF", "IMPORTCOMPITENS",
                      QStringLiteral("Importar componentes de kit como itens da nota fiscal"), 1));
    v.push_back(
        indice("RgInformacaoCliente", "PARATLM", "MOSTRAINFCLIENTE",
               QStringLiteral("Mostrar informações do cliente "), 1,
               {QStringLiteral("Nunca "), QStringLiteral("Quando em débito"), QStringLiteral("Sempre ")}));
    v.push_back(indice("RgDataBaixaEstNF", "PARATLM", "TIPOBAIXAESTDIGEMNF",
                       QStringLiteral("Baixar estoque pela "), 1,
                       {QStringLiteral("Data de emissão"), QStringLiteral("Data do pedido")}));
    v.push_back(indice("ImportaPDVNF", "PARATLM", "IMPORTAPDVNF",
                       QStringLiteral("Ao importar um PDV não faturado"), 1,
                       {QStringLiteral("Avisar"), QStringLiteral("Bloquear")}));
    v.push_back(opcao("rgAcaoNFSemEstoque", "PARATLM", "ACAONFSEMESTOQUE",
                      QStringLiteral("Se o estoque do produto for insuficiente"), 1,
                      {QStringLiteral("Ignora"), QStringLiteral("Avisa"), QStringLiteral("Bloqueia"),
                       QStringLiteral("Pede senha")},
                      {QStringLiteral("I"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")},
                      2));

    // Page 2: taxes.
    v.push_back(marca("AliqICMSFrete", "PARATLM", "ICMSFRETEMAIORALIQUOTA",
                      QStringLiteral("Alíquota ICMS frete = Maior alíquota dos itens"), 2));
    v.push_back(marca("ICMSFreteEstado", "PARATLM", "ICMSFRETEESTADO",
                      QStringLiteral("Alíquota ICMS frete = Alíquota do estado destino"), 2));
    v.push_back(marca("ckProdsPisCofinsDadosAdicNF", "PARATLM", "PRODSPISCOFINSDADOSADICNF",
                      QStringLiteral("Lista prods. c/retenção PIS/COFINS nos dados adic."), 2));
    v.push_back(
        marca("chkDescAbateICMS", "PARANF", "DESCABATEICMS", QStringLiteral("Desconto abate ICMS"), 2));
    v.push_back(marca("DestacaISSSomenteRetido", "PARANF", "DESTACAISSSOMENTERETIDO",
                      QStringLiteral("Destacar ISS somente quando o mesmo for retido"), 2));
    const QString dicaIss = QStringLiteral("Se marcado esta opção o sistema irá lançar na nota fiscal o ISS "
                                           "informado no campo ISS padrão, e somente "
                                           "quando o mesmo for retido");
    v.back().dica = dicaIss;
    v.push_back(marca("InformaImpostosDevolucao", "PARANF", "INFORMAIMPOSTOSDEVOLUCAO",
                      QStringLiteral("Informar impostos manualmente para NF devolução"), 2));
    v.back().dica = dicaIss;
    v.push_back(valor("AliqIRRF", "PARATLM", "ALIQIRRF", QStringLiteral("% IRRF serviços"), 2));
    v.push_back(valor("VlrMinimoIRRF", "PARATLM", "VLRMINIMOIRRF", QStringLiteral("Vlr. mín. IRRF"), 2));
    v.push_back(valor("PercPIS", "PARATLM", "PERCPIS", QStringLiteral("% PIS"), 2));
    v.push_back(valor("PercCOFINS", "PARATLM", "PERCCOFINS", QStringLiteral("% COFINS"), 2));
    v.push_back(valor("PercCSLL", "PARATLM", "PERCCSLL", QStringLiteral("% CSLL"), 2));
    v.push_back(
        valor("VlrMinPISCOFINS", "PARATLM", "VLRMINPISCOFINS", QStringLiteral("Vlr. mín. Pis/Cofins"), 2));
    v.push_back(valor("IssPadrao", "PARACAD", "ISSPADRAO", QStringLiteral("ISS padrão"), 2));
    v.push_back(valor("IcmsPadrao", "PARACAD", "ICMSPADRAO", QStringLiteral("ICMS padrão"), 2));
    v.push_back(indice("CalcBaseICMSImportacao", "PARANF", "CALCBASEICMSIMPORTACAO",
                       QStringLiteral("Cálculo da Base de ICMS NF Importação"), 2,
                       {QStringLiteral("Produtos + Frete + Seguro + Outras Despesas + IPI"),
                        QStringLiteral("Valor Total NF"), QStringLiteral("Valor Total NF - Valor ICMS")}));

    // Page 3: the printed invoice and its free fields.
    v.push_back(marca("SomaFreteCif", "PARANF", "SOMARFRETECIFTOTALNF",
                      QStringLiteral("Soma frete CIF no total da NF"), 3));
    v.push_back(marca("ckBoletoAVista", "PARANF", "EMITEBOLETANFVISTA",
                      QStringLiteral("Emitir boleto com prazo '000' a vista na dig/emissão de NF"), 3));
    v.push_back(marca("ckQuantidadeTransp", "PARANF", "QUANTIDADETRANSP",
                      QStringLiteral("Calcular quantidade do volume automaticamente"), 3));
    v.push_back(marca("Considera3descricoesProd", "PARANF", "PRODUTO3DESCRICOES",
                      QStringLiteral("Considerar as 3 descrições do produto na impressão"), 3));
    v.push_back(
        texto("MemoMsgNFST", "PARANF", "MENSAGEMNFST", QStringLiteral("Mensagem NF com ST "), 3, 160));
    static const char *const nomes[] = {"ECampoLivreNF1", "ECampoLivreNF2", "ECampoLivreNF3",
                                        "ECampoLivreNF4", "ECampoLivreNF5", "ECampoLivreNF6",
                                        "ECampoLivreNF7", "ECampoLivreNF8", "ECampoLivreNF9"};
    static const char *const colunas[] = {"CAMPOLIVRENF1", "CAMPOLIVRENF2", "CAMPOLIVRENF3",
                                          "CAMPOLIVRENF4", "CAMPOLIVRENF5", "CAMPOLIVRENF6",
                                          "CAMPOLIVRENF7", "CAMPOLIVRENF8", "CAMPOLIVRENF9"};
    for (int i = 0; i < 9; ++i)
        v.push_back(texto(nomes[i], "PARACAD", colunas[i],
                          QStringLiteral("%1:").arg(i < 4   ? i + 1
                                                    : i < 8 ? i - 3
                                                            : 1),
                          3, 12));
    return v;
}

bool ehSim(const db::Linha &l, const QString &coluna)
{
    return l.texto(coluna).trimmed() == QLatin1String("S");
}

} // namespace

const std::vector<AjusteNF> &ajustesNF()
{
    static const std::vector<AjusteNF> v = montaAjustes();
    return v;
}

const AjusteNF *FAjusteNF(const QString &nome)
{
    for (const AjusteNF &a : ajustesNF())
        if (a.nome == nome)
            return &a;
    return nullptr;
}

const QStringList &paginasConfiguracaoNF()
{
    static const QStringList p = {QStringLiteral("&Numeração e receber"), QStringLiteral("&Digitação"),
                                  QStringLiteral("&Impostos"), QStringLiteral("Im&pressão")};
    return p;
}

bool ConfiguracaoNF::marca(const QString &nome) const
{
    const auto i = marcas.find(nome);
    return i != marcas.end() && i->second;
}

int ConfiguracaoNF::indice(const QString &nome) const
{
    const auto i = indices.find(nome);
    return i == indices.end() ? -1 : i->second;
}

QString ConfiguracaoNF::texto(const QString &nome) const
{
    const auto i = textos.find(nome);
    return i == textos.end() ? QString() : i->second;
}

bool ConfiguracaoNF::presente(const QString &nome) const
{
    const AjusteNF *a = FAjusteNF(nome);
    return a && !ausentes.contains(a->tabela + u'.' + a->coluna);
}

bool FExisteCFOPImportacao(db::Conexao &conexao)
{
    for (const auto &[cfop, descricao] : cadastros::FCfops(conexao)) {
        bool ok = false;
        const int n = cfop.trimmed().toInt(&ok);
        if (ok && n >= 3000 && n <= 3999)
            return true;
    }
    return false;
}

bool FDentroDaJanelaNF(std::int64_t aoAbrir, std::int64_t digitado)
{
    return std::llabs(digitado - aoAbrir) <= 5;
}

std::optional<QString> FValidaEmpresa(db::Conexao &conexao, const QString &codigo)
{
    QString c = codigo.trimmed();
    if (c.isEmpty())
        return c;
    if (c.size() < 2)
        c = c.rightJustified(2, u'0');
    if (conexao
            .consultar(QStringLiteral("SELECT 1 FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                       {{QStringLiteral("PCODEMPRESA"), c}})
            .vazio())
        return std::nullopt;
    return c;
}

ConfiguracaoNF FCarregaConfiguracaoNF(db::Conexao &conexao, db::Conexao &conexaoNf,
                                      const shell::Sessao &sessao)
{
    ConfiguracaoNF c;
    c.temCfopImportacao = FExisteCFOPImportacao(conexao);
    c.numeracao = FLeNumeracaoNF(conexaoNf, sessao.CodEmpresaAtual);
    {
        // Older databases lack the series-D counter: its field and label are then left out.
        const db::Resultado n = conexaoNf.consultar(QStringLiteral("SELECT FIRST 1 * FROM NUMERNF"));
        c.temNumNfd = n.colunas() && n.colunas()->indice(u"NUMNFD") >= 0;
    }
    std::map<QString, db::Resultado> linhas;
    for (const char *t : {"PARAFAT", "PARATLM", "PARACAD", "PARANF"}) {
        const QString tabela = QString::fromLatin1(t);
        // The one parameter row of each table, whatever columns this database has.
        linhas[tabela] = conexao.consultar(QStringLiteral("SELECT FIRST 1 * FROM %1").arg(tabela));
    }
    auto linha = [&](const QString &tabela) -> const db::Linha * {
        const db::Resultado &r = linhas[tabela];
        return r.vazio() ? nullptr : &r.primeira();
    };
    auto temColuna = [&](const QString &tabela, const QString &coluna) {
        const db::Resultado &r = linhas[tabela];
        return r.colunas() && r.colunas()->indice(coluna) >= 0;
    };
    for (const AjusteNF &a : ajustesNF())
        if (!temColuna(a.tabela, a.coluna))
            c.ausentes << a.tabela + u'.' + a.coluna;

    const db::Linha *tlm = linha(QStringLiteral("PARATLM"));
    const db::Linha *fat = linha(QStringLiteral("PARAFAT"));
    c.usaGerador = tlm && ehSim(*tlm, QStringLiteral("USARGENERATORNUMNF"));
    c.numNf = QString::number(c.numeracao.numNf);
    c.numNfa = QString::number(c.numeracao.numNfa);
    c.numNfd = QString::number(c.numeracao.numNfd);
    if (c.usaGerador) {
        c.geradorAoAbrir = FValorGeradorNumNF(conexaoNf);
        c.numeracao.numNf = c.geradorAoAbrir;
        c.numNf = QString::number(c.geradorAoAbrir);
    }
    c.usuariosFaturaNF = tlm ? tlm->texto(u"USUARIOSFATURANF") : QString();
    c.usaKit = fat && ehSim(*fat, QStringLiteral("USAKIT"));
    c.prazosSemBoleto = !(fat && fat->texto(u"IMPBOLETAAPOSFATURAR").trimmed() == QLatin1String("N"));

    if (!temColuna(QStringLiteral("PARAFAT"), QStringLiteral("DESCFINANCNF")))
        c.aviso =
            QStringLiteral("Atenção. O campo \"DescFinancNF\" não existe na tabela PataFat. Favor procurar "
                           "suporte.");
    else if (!temColuna(QStringLiteral("PARAFAT"), QStringLiteral("PEDIRBANCOCARTNF")))
        c.aviso = QStringLiteral(
            "Atenção. O campo \"PedirBancoCartNF\" não existe na tabela PataFat. Favor procurar "
            "suporte.");
    c.carregamentoInterrompido = !c.aviso.isEmpty();
    c.usaNFe = shell::FUsaNFe(conexao, sessao.CodEmpresaAtual);

    for (const AjusteNF &a : ajustesNF()) {
        const db::Linha *l = linha(a.tabela);
        const bool antesDaParada = a.nome == QLatin1String("NumerDp") || a.nome == QLatin1String("PercMax") ||
                                   a.nome == QLatin1String("Vendedor2") ||
                                   a.nome == QLatin1String("MostraDesc");
        if (!l || !temColuna(a.tabela, a.coluna) || (c.carregamentoInterrompido && !antesDaParada)) {
            if (a.tipo == T::Indice || a.tipo == T::Opcao)
                c.indices[a.nome] = a.tipo == T::Opcao ? a.outro : -1;
            continue;
        }
        const QString v = l->texto(a.coluna);
        switch (a.tipo) {
        case T::Marca:
            c.marcas[a.nome] = v.trimmed() == QLatin1String("S");
            break;
        case T::MarcaInvertida:
            c.marcas[a.nome] = v.trimmed() == QLatin1String("0");
            break;
        case T::Opcao: {
            const int i = c.indices[a.nome] = int(a.valores.indexOf(v.trimmed().left(1)));
            if (i < 0)
                c.indices[a.nome] = a.outro;
            break;
        }
        case T::Indice: {
            bool ok = false;
            const int i = v.trimmed().toInt(&ok) - a.base;
            c.indices[a.nome] = ok && i >= 0 && i < a.legendas.size() ? i : -1;
            break;
        }
        case T::Texto:
            c.textos[a.nome] = a.tamanho > 0 ? v.trimmed().left(a.tamanho) : v.trimmed();
            break;
        case T::Digito:
            c.textos[a.nome] = l->nulo(a.coluna) ? QString() : QString::number(l->inteiro(a.coluna));
            break;
        case T::Valor:
            c.textos[a.nome] =
                l->nulo(a.coluna) ? QString() : shell::FTextoNumero(l->decimal(a.coluna), a.casas);
            break;
        }
    }
    if (c.usaNFe) {
        c.marcas[QStringLiteral("AliqICMSFrete")] = false;
        c.marcas[QStringLiteral("ICMSFreteEstado")] = false;
    } else if (c.marca(QStringLiteral("AliqICMSFrete"))) {
        c.marcas[QStringLiteral("ICMSFreteEstado")] = false; // at most one of the two
    }
    if (!c.usaKit) {
        c.marcas[QStringLiteral("AlteraComponentesKit")] = false;
        c.marcas[QStringLiteral("ImportCompItens")] = false;
    }
    return c;
}

namespace {

std::int64_t numeroDoCampo(const QString &texto, const QString &campo)
{
    const std::optional<std::int64_t> n = FLeNumeroNF(texto);
    if (!n)
        throw shell::ErroNegocio(QStringLiteral("%1: %2").arg(campo, kMsgValorInvalidoPonto));
    return *n;
}

db::Valor valorDoAjuste(const AjusteNF &a, const ConfiguracaoNF &c)
{
    switch (a.tipo) {
    case T::Marca:
        return c.marca(a.nome) ? QStringLiteral("S") : QStringLiteral("N");
    case T::MarcaInvertida:
        return c.marca(a.nome) ? QStringLiteral("0") : QStringLiteral("1");
    case T::Opcao: {
        const int i = c.indice(a.nome);
        return a.valores.value(i < 0 ? a.outro : i);
    }
    case T::Indice:
        return std::int64_t(c.indice(a.nome) + a.base);
    case T::Texto: {
        QString t = c.texto(a.nome).trimmed();
        if (a.tamanho > 0)
            t = t.left(a.tamanho);
        if (t.isEmpty() && a.nome == QLatin1String("NumerDp"))
            return db::Valor();
        return t;
    }
    case T::Digito: {
        const QString t = c.texto(a.nome).trimmed();
        if (t.isEmpty())
            return db::Valor();
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n < 0 || n > 9)
            throw shell::ErroNegocio(QStringLiteral("%1 %2").arg(a.rotulo, kMsgValorInvalidoExclamacao));
        return std::int64_t(n);
    }
    case T::Valor: {
        const QString t = c.texto(a.nome).trimmed();
        if (t.isEmpty())
            return Decimal();
        const std::optional<Decimal> d = shell::FLeNumeroDigitado(t, a.casas);
        if (!d)
            throw shell::ErroNegocio(
                QStringLiteral("%1 %2").arg(a.rotulo.trimmed(), kMsgValorInvalidoExclamacao));
        return shell::FArredonda(a.casas, *d);
    }
    }
    return db::Valor();
}

// Whether the setting is written: a missing column never, a hidden optional box as "N", a radio group
// with none chosen leaves its column.
bool grava(const AjusteNF &a, const ConfiguracaoNF &c)
{
    if (!c.presente(a.nome))
        return false;
    if (a.tipo == T::Indice && c.indice(a.nome) < 0)
        return false;
    return true;
}

void gravaTabela(db::Conexao &conexao, const ConfiguracaoNF &c, const QString &tabela,
                 const std::vector<QString> &extras = {})
{
    std::vector<std::pair<QString, db::Valor>> valores;
    QStringList sets;
    int n = 0;
    for (const AjusteNF &a : ajustesNF()) {
        if (a.tabela != tabela || !grava(a, c))
            continue;
        const QString p = QStringLiteral("P%1").arg(n++);
        sets << a.coluna + QStringLiteral(" = :") + p;
        valores.emplace_back(p, valorDoAjuste(a, c));
    }
    for (const QString &e : extras)
        sets << e;
    if (sets.isEmpty())
        return;
    // The columns come from the fixed description above, never from what is typed.
    db::Comando u =
        conexao.preparar(QStringLiteral("UPDATE %1 SET %2").arg(tabela, sets.join(QStringLiteral(", "))));
    for (const auto &[nome, v] : valores)
        u.bind(nome, v);
    u.executar();
}

} // namespace

void PGravaConfiguracaoNF(db::Conexao &conexao, db::Conexao &conexaoNf, const shell::Sessao &sessao,
                          const ConfiguracaoNF &c)
{
    AlteracaoNumeracaoNF n;
    n.numNf = numeroDoCampo(c.numNf, QStringLiteral("Número NF única"));
    n.numNfa = numeroDoCampo(c.numNfa, QStringLiteral("Número NF Serviço"));
    if (c.temNumNfd)
        n.numNfd = numeroDoCampo(c.numNfd, QStringLiteral("Número NF série D"));
    n.usaGerador = c.usaGerador;
    n.geradorAoAbrir = c.geradorAoAbrir;
    // The typed values are checked before any transaction starts.
    for (const AjusteNF &a : ajustesNF())
        if (grava(a, c))
            valorDoAjuste(a, c);
    auto parametros = [&] {
        if (c.carregamentoInterrompido)
            return;
        gravaTabela(conexao, c, QStringLiteral("PARAFAT"), {QStringLiteral("EMITENFCPFCNPJINVALIDO = 'N'")});
        gravaTabela(conexao, c, QStringLiteral("PARATLM"));
        gravaTabela(conexao, c, QStringLiteral("PARACAD"));
        gravaTabela(conexao, c, QStringLiteral("PARANF"));
    };
    if (&conexao == &conexaoNf) {
        shell::PExecutaUnidade(conexao, [&] {
            PGravaNumeracaoNF(conexaoNf, sessao, n);
            parametros();
        });
    } else {
        shell::PExecutaUnidade(conexaoNf, [&] { PGravaNumeracaoNF(conexaoNf, sessao, n); });
        shell::PExecutaUnidade(conexao, parametros);
    }
}

void PGravaUsuariosFaturaNF(db::Conexao &conexao, const QString &usuarios)
{
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(QStringLiteral("UPDATE PARATLM SET USUARIOSFATURANF = :PUSUARIOS"),
                         {{QStringLiteral("PUSUARIOS"), usuarios}});
    });
}

} // namespace faturamento

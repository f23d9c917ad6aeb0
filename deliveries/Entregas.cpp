#include "Entregas.h"

#include "shell/texto/Funcoes.h"

#include <array>

namespace entregas {

namespace {

struct StatusPadrao
{
    const char *descricao;
    const char *cor;
};

const std::array<StatusPadrao, 14> kStatus = {{
    {"AGUARDANDO RETIRADA PELO CLIENTE", "$00DFFFDF"},
    {"MERCADORIA EM CARREGAMENTO", "clWhite"},
    {"AGUARDANDO LIBERAÇÃO DE VEÍCULO", "$E9E8FF"},
    {"MERCADORIA EM TRANSITO", "$00CCE6FF"},
    {"MERCADORIA RETIRADA PELO CLIENTE", "$E9E8FF"},
    {"MERCADORIA ENTREGUE", "$E9E8FF"},
    {"MERCADORIA ENTREGUE PARCIALMENTE", "$E9E8FF"},
    {"MERCADORIA NÃO ENTREGUE", "$E9E8FF"},
    {"DOCUMENTO CANCELADO/DEVOLVIDO PELO CLIENTE", "$E9E8FF"},
    {"AGUARDANDO RETIRADA EM OUTRA FILIAL", "$00FFD7D7"},
    {"MERCADORIA A COMPRAR", "$00FFD5FF"},
    {"MERCADORIA DE SEPARAÇÃO", "$00D5FFFF"},
    {"ITEM DE TROCA NÃO DEVOLVIDO", "$008AB6D7"},
    {"ITEM DE TROCA DEVOLVIDO", "$0062D99A"},
}};

// Entry n for code n; -1 outside the table or for a code that is no number.
template <std::size_t N> int indice(const QString &codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= int(N) ? n - 1 : -1;
}

QString codigo2(const QString &codigo)
{
    return codigo.trimmed().rightJustified(2, QLatin1Char('0'));
}

QString primeiroTexto(db::Conexao &conexao, const QString &sql, db::ListaParametros parametros = {})
{
    const auto r = conexao.consultar(sql, parametros);
    return r.vazio() ? QString() : r.primeira().texto(r.primeira().colunas().nomes().first());
}

} // namespace

const std::array<TEventoEntrega, 25> TabelaEventosEntrega = {{
    {"01", "ENTREGA DE PRODUTOS AO CLIENTE", "EXPEDIÇÃO INTERNA", true},
    {"02", "SEPARA PRODUTOS PARA ENTREGA", "EXPEDIÇÃO INTERNA", true},
    {"03", "ESTORNO DE MERCADORIA ENTREGUE", "EXPEDIÇÃO INTERNA", true},
    {"04", "ESTORNO DE MERCADORIA SEPARADA", "EXPEDIÇÃO INTERNA", true},
    {"05", "DEFINE ITEM DE COMPRA", "EXPEDIÇÃO INTERNA", true},
    {"06", "ESTORNA ITEM DE COMPRA", "EXPEDIÇÃO INTERNA", true},
    {"07", "RETIRADA EM OUTRA FILIAL", "EXPEDIÇÃO INTERNA", true},
    {"08", "CANCELAMENTO DE ENTREGA", "EXPEDIÇÃO INTERNA", true},
    {"09", "ESTORNO DE CANCELAMENTO DE ENTREGA", "EXPEDIÇÃO INTERNA", true},
    {"10", "LIBERA PESO SUPERIOR NO VEÍCULO", "MONTAGEM DE CARGAS", true},
    {"11", "LIBERA FRETE SUPERIOR", "MONTAGEM DE CARGAS", true},
    {"12", "DEFINIÇÃO DE VALOR DE FRETE", "MONTAGEM DE CARGAS", true},
    {"13", "MONTAGEM FÍSICA DE CARGAS", "MONTAGEM DE CARGAS", true},
    {"14", "DESMONTA CARGAS", "MONTAGEM DE CARGAS", true},
    {"15", "TROCA DE VEÍCULO", "MONTAGEM DE CARGAS", true},
    {"16", "LIBERA SAÍDA DE VEÍCULO", "LIBERAÇÃO DE VEÍCULOS", true},
    {"17", "CANCELA SAÍDA DE VEÍCULOS", "LIBERAÇÃO DE VEÍCULOS", true},
    {"18", "FINALIZAÇÃO DO TRANPORTE", "FECHAMENTO DE ENTREGAS", true},
    {"19", "CANCELAMENTO DO TRANSPORTE", "FECHAMENTO DE ENTREGAS", true},
    {"20", "TROCA DE VEÍCULO LIBERADO", "FECHAMENTO DE ENTREGAS", true},
    {"21", "REEMISSÃO DE VALE FRETE", "CONTROLE DE ENTREGA", true},
    {"22", "REDISTRIBUIÇÃO E AGRUPAMENTO DE ITENS", "CONTROLE DE ENTREGA", true},
    {"23", "IMPRESSÃO DE NOTA FISCAL", "CONTROLE DE ENTREGA", true},
    {"24", "DEVOLUCAO DE PRODUTOS", "EXPEDIÇÃO INTERNA", true},
    {"25", "ESTORNO DE DEVOLUCAO DE PRODUTOS", "EXPEDIÇÃO INTERNA", true},
}};

const TEventoEntrega *FEventoEntregaPadrao(int codEvento)
{
    return codEvento >= 1 && codEvento <= int(TabelaEventosEntrega.size())
               ? &TabelaEventosEntrega[std::size_t(codEvento - 1)]
               : nullptr;
}

int TListaProdutosEntrega::FAdiciona(const TProdutoEntrega &produto)
{
    for (std::size_t i = 0; i < m_produtos.size(); ++i) {
        if (m_produtos[i].CodProd == produto.CodProd) {
            m_produtos[i].Quantidade += produto.Quantidade;
            return int(i);
        }
    }
    m_produtos.push_back(produto);
    return int(m_produtos.size()) - 1;
}

std::optional<Decimal> FQuantidadeDaGrade(const QString &texto, int decimais)
{
    return shell::FLeNumeroDigitado(texto, decimais);
}

std::int64_t FDezMilesimos(const Decimal &quantidade)
{
    return quantidade.escalado(4);
}

QString FDescricaoStatusPadrao(const QString &codStatus)
{
    const int i = indice<kStatus.size()>(codStatus);
    return i < 0 ? QString() : QString::fromUtf8(kStatus[std::size_t(i)].descricao);
}

QString FCorStatusPadrao(const QString &codStatus)
{
    const int i = indice<kStatus.size()>(codStatus);
    return i < 0 ? QString() : QString::fromUtf8(kStatus[std::size_t(i)].cor);
}

QColor FCorDoTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const quint64 valor = t.mid(1).toULongLong(&ok, 16);
        if (!ok || t.size() < 2)
            return {};
        return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
    }
    static const struct
    {
        const char *nome;
        QRgb rgb;
    } nomes[] = {
        {"clBlack", 0x000000},      {"clMaroon", 0x800000},  {"clGreen", 0x008000}, {"clOlive", 0x808000},
        {"clNavy", 0x000080},       {"clPurple", 0x800080},  {"clTeal", 0x008080},  {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},     {"clRed", 0xFF0000},     {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
        {"clBlue", 0x0000FF},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0}, {"clMedGray", 0xA0A0A4},
        {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},
    };
    for (const auto &n : nomes)
        if (t.compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(n.rgb);
    return {};
}

QString FCorStatus(db::Conexao &conexao, const QString &codStatus)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT STATUSCE.CORGRID FROM STATUSCE WHERE STATUSCE.EVENTO = :PCODSTATUS"),
        {{QStringLiteral("PCODSTATUS"), codigo2(codStatus)}});
    return r.vazio() ? FCorStatusPadrao(codStatus) : r.primeira().texto(u"CORGRID");
}

QString FDescricaoStatus(db::Conexao &conexao, const QString &codStatus)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT STATUSCE.DESCRICAO FROM STATUSCE WHERE STATUSCE.EVENTO = :PCODSTATUS"),
        {{QStringLiteral("PCODSTATUS"), codStatus}});
    return r.vazio() ? FDescricaoStatusPadrao(codStatus) : r.primeira().texto(u"DESCRICAO");
}

bool FEventoPedeSenha(db::Conexao &conexao, int codEvento)
{
    const auto r = conexao.consultar(
        QStringLiteral("SELECT EVENTOSCE.PEDESENHA FROM EVENTOSCE WHERE EVENTOSCE.CODEVENTO = :PCODEVENTO"),
        {{QStringLiteral("PCODEVENTO"), std::int64_t(codEvento)}});
    if (!r.vazio() && !r.primeira().texto(u"PEDESENHA").isEmpty())
        return r.primeira().texto(u"PEDESENHA") == QLatin1String("S");
    const TEventoEntrega *padrao = FEventoEntregaPadrao(codEvento);
    return padrao == nullptr || padrao->PedeSenha;
}

bool FPerfilPermiteEvento(const QString &eventos, int codEvento)
{
    return eventos.contains(
        QLatin1Char('/') + QString::number(codEvento).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/'));
}

bool FUsaControleEntrega(db::Conexao &conexao)
{
    return primeiroTexto(conexao, QStringLiteral("select UtilizaControleEntrega from ParaFat")) ==
               QLatin1String("S") &&
           primeiroTexto(conexao, QStringLiteral("select ControleEntregaPDV from ParaPDV")) ==
               QLatin1String("S");
}

bool FImportaEntregaOrc(db::Conexao &conexao)
{
    return primeiroTexto(conexao, QStringLiteral("select ImportaEntregaOrc from ParaPDV")) ==
           QLatin1String("S");
}

QString PParamImprimeEntregaFinalPDV(db::Conexao &conexao)
{
    return primeiroTexto(conexao, QStringLiteral("SELECT ImprimeEntregaFinalPDV FROM ParamEntrega"));
}

bool FUtilizaTipoProduto(db::Conexao &conexao)
{
    return primeiroTexto(conexao, QStringLiteral("SELECT UTILIZATIPOPRODUTO FROM Paramentrega")) ==
           QLatin1String("S");
}

bool FEntregaItensOutraFilial(db::Conexao &conexao)
{
    try {
        return primeiroTexto(conexao, QStringLiteral("Select ENTREGAITENSOUTRAFILIAL from ParamEntrega")) ==
               QLatin1String("S");
    } catch (const std::exception &) {
        return false;
    }
}

QString PUnidadeCaminhao(db::Conexao &conexao)
{
    try {
        return primeiroTexto(conexao, QStringLiteral("Select UNIDADECAMINHAO from ParamEntrega")).trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

QString PLeParamEntrega(db::Conexao &conexao, const QString &campo)
{
    // The column is read by name from the row: the name never reaches the statement.
    try {
        const auto r = conexao.consultar(QStringLiteral(" SELECT * FROM ParamEntrega "));
        if (r.vazio() || !r.primeira().temColuna(campo.trimmed()))
            return {};
        return r.primeira().texto(campo.trimmed());
    } catch (const std::exception &) {
        return {};
    }
}

std::int64_t FProximoIdEntregaC(db::Conexao &conexao)
{
    return conexao.gerador(QStringLiteral("GEN_ID_ENTREGA_C"));
}

std::int64_t FProximoIdEntregaI(db::Conexao &conexao)
{
    return conexao.gerador(QStringLiteral("GEN_ID_ENTREGA_I"));
}

} // namespace entregas

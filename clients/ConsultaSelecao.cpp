#include "clients/ConsultaSelecao.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Funcoes.h"

#include <QHash>

#include <map>

namespace clientes {

namespace {

// The tables a column may name, the key column that locates their row and the client's column
// that holds the key.
struct TabelaLookup
{
    const char16_t *tabela, *chave, *doCliente;
};
constexpr TabelaLookup kTabelas[] = {
    {u"CADSEGM", u"CODSEGMENTO", u"CODSEGMENTO"}, {u"CLASCLI", u"CODCLASCLI", u"CODCLASCLI"},
    {u"CIDADES", u"CODCIDADE", u"CODCIDADE"},     {u"CONTACT", u"CONTAREDU", u"CTCTBRED"},
    {u"TRANSPT", u"CODTRANSPT", u"CODTRANSPT"},   {u"VENDEND", u"CODVENDEDOR", u"CODVENDEND1"},
    {u"CONDPAG", u"CODPRAZO", u"CODPRAZO"},       {u"OPERADORASCEL", u"CODOPCEL", u"CODOPCEL"},
};

const TabelaLookup *tabelaLookup(const QString &nome)
{
    for (const TabelaLookup &t : kTabelas)
        if (nome == QStringView(t.tabela))
            return &t;
    return nullptr;
}

QString textoDecimal(const Decimal &d)
{
    return d.texto().replace(u'.', u',');
}

bool ehNumero(const db::Valor &v)
{
    return std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v) ||
           std::holds_alternative<std::int64_t>(v);
}

QString textoCelula(const db::Valor &v)
{
    if (ehNumero(v))
        return textoDecimal(db::paraDecimal(v));
    if (std::holds_alternative<QDate>(v))
        return std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"));
    if (std::holds_alternative<QDateTime>(v))
        return std::get<QDateTime>(v).date().toString(QStringLiteral("dd/MM/yyyy"));
    return db::paraTexto(v).trimmed();
}

// A lookup table read once, its rows by key.
struct TabelaLida
{
    db::Resultado linhas;
    QHash<QString, int> porChave;
};

} // namespace

bool FAniversarioNaFaixa(const QDate &nascimento, int inicio, int fim)
{
    if (!nascimento.isValid())
        return false;
    const int md = nascimento.month() * 100 + nascimento.day();
    return md >= inicio && md <= fim;
}

QString FSqlUltimaVendaSelecao(const ConsultaSelecao &consulta)
{
    // From the selected clients to each one's own orders, newest first: read through the orders'
    // client index, not every order of the history.
    return QStringLiteral("SELECT CLIENTE.CODCLIENTE, (SELECT FIRST 1 P.DATAPEDIDO FROM PEDIDOC P "
                          "WHERE P.CODCLIENTE = CLIENTE.CODCLIENTE AND P.FATURADO = 'S' AND EXISTS (SELECT 1 "
                          "FROM CDOPERC O WHERE O.CODOPER = P.CODOPER AND O.MAPAVENDA = 'S') "
                          "ORDER BY P.CODCLIENTE DESC, P.DATAPEDIDO DESC) AS ULTIMA ") +
           consulta.deOnde;
}

GradeClientes PCarregaGradeClientes(db::Conexao &conexao, const shell::TListagemConfigurada &listagem,
                                    bool selecionados, const ConsultaSelecao &consulta,
                                    const CriteriosSelecao &criterios,
                                    const std::function<bool(int, int)> &progresso)
{
    GradeClientes g;
    if (!listagem.FMontaColunasRelatorio(selecionados, g.colunas))
        throw shell::ErroNegocio(QStringLiteral("Não existem campos definidos para esta consulta."));
    const int n = int(g.colunas.atributos.size());
    std::vector<QString> tabelas, campos;
    std::vector<bool> totalizadas;
    std::map<QString, TabelaLida> lidas;
    bool ultimaVenda = false;
    for (const QStringList &a : g.colunas.atributos) {
        const QString tabela = a.value(0).trimmed().toUpper();
        const QString campo = a.value(1).trimmed().toUpper();
        tabelas.push_back(tabela);
        campos.push_back(campo);
        totalizadas.push_back(a.value(6) == QLatin1String("S"));
        g.temTotal = g.temTotal || totalizadas.back();
        if (tabela == QLatin1String("CLIENTE")) {
            ultimaVenda = ultimaVenda || campo == QLatin1String("DT_ULTVENDA");
        } else if (const TabelaLookup *t = tabelaLookup(tabela); t && !lidas.count(tabela)) {
            TabelaLida &l = lidas[tabela];
            // The table's name comes from the fixed list above, never from the configuration.
            l.linhas = conexao.consultar(QStringLiteral("SELECT * FROM ") + QString::fromUtf16(t->tabela));
            for (int i = 0; i < l.linhas.quantidade(); ++i)
                l.porChave.insert(l.linhas[i].texto(t->chave).trimmed(), i);
        } else if (!t) {
            throw shell::ErroNegocio(QStringLiteral("Tabela \"") + a.value(0).trimmed() +
                                     QStringLiteral("\" não encontrada!"));
        }
    }

    // The last invoiced sale of a sales-map operation of every selected client, in one query.
    QHash<QString, QString> ultimas;
    if (ultimaVenda) {
        const db::Resultado r =
            FExecutaSelecao(conexao, FSqlUltimaVendaSelecao(consulta), consulta.parametros);
        for (const db::Linha &l : r)
            ultimas.insert(l.texto(u"CODCLIENTE"), textoCelula(l.valor(u"ULTIMA")));
    }

    const int aniIni = FMesDiaAniversario(criterios.aniversarioIni);
    const int aniFim = FMesDiaAniversario(criterios.aniversarioFim);
    const bool faixaAniversario = aniIni > 0 && aniFim > 0;

    std::vector<Decimal> totais(static_cast<std::size_t>(n));
    g.datas.assign(static_cast<std::size_t>(n), false);
    g.numeros.assign(static_cast<std::size_t>(n), false);
    const db::Resultado clientes = FAbreSelecao(conexao, consulta);
    g.quantidade = clientes.quantidade();
    for (int r = 0; r < clientes.quantidade(); ++r) {
        if (progresso && !progresso(r + 1, clientes.quantidade()))
            break;
        const db::Linha &cli = clientes[r];
        if (faixaAniversario) {
            if (!FAniversarioNaFaixa(cli.data(u"DT_NASCIMENTO"), aniIni, aniFim))
                continue;
            ++g.aniversariantes;
        }
        const QString codigo = cli.texto(u"CODCLIENTE");
        QStringList linha;
        for (int i = 0; i < n; ++i) {
            const QString &tabela = tabelas[std::size_t(i)];
            const QString &campo = campos[std::size_t(i)];
            const db::Linha *origem = nullptr;
            if (tabela == QLatin1String("CLIENTE")) {
                origem = &cli;
            } else {
                const TabelaLookup *t = tabelaLookup(tabela);
                const QString chave = cli.texto(t->doCliente).trimmed();
                const TabelaLida &l = lidas.at(tabela);
                if (!chave.isEmpty())
                    if (const auto it = l.porChave.constFind(chave); it != l.porChave.constEnd())
                        origem = &l.linhas[*it];
            }
            QString texto;
            if (origem && origem->temColuna(campo)) {
                const db::Valor &v = origem->valor(campo);
                texto = textoCelula(v);
                if (std::holds_alternative<QDate>(v) || std::holds_alternative<QDateTime>(v))
                    g.datas[std::size_t(i)] = true;
                // Codes and CEPs are text columns: only a number column's cells are numbers.
                if (std::holds_alternative<Decimal>(v) || std::holds_alternative<std::int64_t>(v) ||
                    std::holds_alternative<double>(v))
                    g.numeros[std::size_t(i)] = true;
            }
            if (tabela == QLatin1String("CLIENTE") && campo == QLatin1String("DT_ULTVENDA")) {
                texto = ultimas.value(codigo);
                g.datas[std::size_t(i)] = true;
            }
            if (totalizadas[std::size_t(i)] && !texto.isEmpty())
                if (const auto v = Decimal::deTexto(QString(texto).remove(u'.')))
                    totais[std::size_t(i)] = totais[std::size_t(i)] + *v;
            linha << texto;
        }
        g.linhas.push_back(linha);
        g.codigos << codigo;
    }
    for (int i = 0; i < n; ++i)
        g.colunas.totais[i] =
            totalizadas[std::size_t(i)] ? textoDecimal(totais[std::size_t(i)]) : QStringLiteral("0");
    shell::PFormataGradeRelatorio(g.linhas, g.colunas.totais, g.colunas.atributos);
    return g;
}

QStringList FLinhasCriterios(const CriteriosSelecao &k, const NomesCriterios &n)
{
    QStringList l;
    if (k.tipoPessoa == QLatin1String("J"))
        l << QStringLiteral("Tipo de Pessoa.....: Jurídica");
    else if (k.tipoPessoa == QLatin1String("F"))
        l << QStringLiteral("Tipo de Pessoa.....: Física");
    auto comNome = [&](const char16_t *rotulo, const QString &codigo, const QString &nome) {
        if (!codigo.trimmed().isEmpty())
            l << QString::fromUtf16(rotulo) + codigo.trimmed() + u' ' + nome;
    };
    if (!k.praca.trimmed().isEmpty()) {
        comNome(u"Praca Trabalho.....: ", k.praca, n.praca);
    } else {
        if (!k.estado.trimmed().isEmpty())
            l << QStringLiteral("Estado.............: ") + k.estado.trimmed();
        comNome(u"Cidade.............: ", k.cidade, n.cidade);
    }
    comNome(u"Status.............: ", k.status, n.status);
    comNome(u"Segmento...........: ", k.segmento, n.segmento);
    comNome(u"Vendedor...........: ", k.vendedor, n.vendedor);
    comNome(u"Tranportadora......: ", k.transportadora, n.transportadora);
    if (k.contratoResponsavel)
        comNome(u"Responsável........: ", k.responsavel, n.responsavel);
    return l;
}

void PPreparaTabulado(impressao::TPrintFast &pf, const shell::Sessao &sessao, const GradeClientes &g)
{
    std::vector<int> inicios;
    const QString cabecalho = shell::FCabecalhoColunasRelatorio(g.colunas, inicios);
    impressao::PCabecalhoLista(
        pf, std::max(int(cabecalho.size()), 80), QStringLiteral("LISTAGEM DE CLIENTES"),
        sessao.NomeFilialAtual, sessao.TituloSistema,
        QString(cabecalho).replace(u',', u' ').replace(u';', u' ') + QStringLiteral(",000"));
}

void PImprimeTabulado(impressao::TPrintFast &pf, const GradeClientes &g, const QStringList &criterios)
{
    std::vector<int> inicios;
    const QString cabecalho = shell::FCabecalhoColunasRelatorio(g.colunas, inicios);
    const int fim = int(cabecalho.size());
    auto celula = [&](int i, const QString &texto) {
        const QString mascara = g.colunas.atributos[std::size_t(i)].value(8);
        if (texto.isEmpty())
            return;
        if (!mascara.isEmpty())
            pf.PEscreve(shell::FAlinhaDireita(texto.trimmed(), int(mascara.size())), inicios[std::size_t(i)],
                        false);
        else
            pf.PEscreve(texto, inicios[std::size_t(i)], false);
    };
    for (const QString &c : criterios)
        pf.PEscreve(c, 0, true);
    for (const QStringList &linha : g.linhas) {
        for (int i = 0; i < int(inicios.size()) && i < linha.size(); ++i)
            celula(i, linha[i]);
        pf.PEscreve(QString(), fim + 1, true);
    }
    if (g.temTotal) {
        pf.PEscreve(QStringLiteral("Totalizacao"), 0, true);
        for (int i = 0; i < int(inicios.size()); ++i)
            celula(i, g.colunas.totais.value(i));
        pf.PEscreve(QString(), fim + 1, true);
    }
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'-', pf.PageWidth), 0, true);
    const int quantidade = g.aniversariantes != 0 ? g.aniversariantes : g.quantidade;
    pf.PEscreve(QStringLiteral("Total de Registros ..: ") + QString::number(quantidade), 0, true);
}

} // namespace clientes

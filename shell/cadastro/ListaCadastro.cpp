#include "shell/cadastro/ListaCadastro.h"

#include "shell/db/Transacoes.h"

#include <algorithm>

namespace shell {

namespace {

const ListaCadastro &layout(const DescricaoCadastro &d)
{
    static const ListaCadastro padrao;
    return d.lista ? *d.lista : padrao;
}

const CampoCadastro *campoDe(const DescricaoCadastro &d, const QString &nome)
{
    if (d.chave.campo == nome)
        return &d.chave;
    for (const CampoCadastro &c : d.campos)
        if (c.campo == nome)
            return &c;
    return nullptr;
}

// Amounts and dates as the form shows them.
QString textoDe(const db::Valor &v, const CampoCadastro *campo, bool valorGravado)
{
    if (db::ehNulo(v))
        return {};
    switch (campo ? campo->tipo : TipoCampo::Texto) {
    case TipoCampo::Valor:
        return db::paraDecimal(v).texto(2, QLatin1Char(','));
    case TipoCampo::Quantidade:
        return db::paraDecimal(v).texto(4, QLatin1Char(','));
    case TipoCampo::Data:
        return db::paraData(v).toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return campo && !valorGravado ? FLegendaValor(*campo, db::paraTexto(v).trimmed())
                                      : db::paraTexto(v).trimmed();
    }
}

// A value ends before the next column of its line starts, and at the page edge.
int tamanhoDe(const ColunaLista &c, const std::vector<ColunaLista> &colunas, int largura)
{
    if (c.tamanho > 0)
        return c.tamanho;
    int fim = largura + 1;
    for (const ColunaLista &o : colunas)
        if (o.linha == c.linha && o.coluna > c.coluna)
            fim = std::min(fim, o.coluna);
    return std::max(fim - c.coluna - 1, 0);
}

QString cabecalho(const std::vector<ColunaLista> &colunas, int linha)
{
    std::vector<std::pair<int, QString>> itens;
    for (const ColunaLista &c : colunas)
        if (c.linha == linha && !c.titulo.isEmpty())
            itens.emplace_back(c.colunaTitulo >= 0 ? c.colunaTitulo : c.coluna, c.titulo);
    std::stable_sort(itens.begin(), itens.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList s;
    for (const auto &[coluna, titulo] : itens)
        s << titulo + QStringLiteral(",%1").arg(coluna, 3, 10, QLatin1Char('0'));
    return s.join(QLatin1Char(';'));
}

// Amounts and dates have no width of their own in the description.
int larguraValor(TipoCampo t)
{
    switch (t) {
    case TipoCampo::Valor:
    case TipoCampo::Quantidade:
        return 14;
    case TipoCampo::Data:
        return 10;
    default:
        return 0;
    }
}

QString pesquisaAlias(std::size_t i)
{
    return QStringLiteral("PESQ%1").arg(i);
}

} // namespace

std::vector<ColunaLista> FColunasLista(const DescricaoCadastro &d)
{
    const ListaCadastro &l = layout(d);
    if (!l.colunas.empty())
        return l.colunas;
    std::vector<ColunaLista> colunas;
    int coluna = 0;
    std::vector<const CampoCadastro *> campos{&d.chave};
    for (const CampoCadastro &c : d.campos)
        if (c.tipo != TipoCampo::Marca && c.naTabela)
            campos.push_back(&c);
    for (const CampoCadastro *c : campos) {
        const int largura =
            std::min(std::max({c->largura, larguraValor(c->tipo), int(c->rotulo.size())}), 40);
        if (coluna + largura > l.largura)
            break;
        colunas.push_back({.campo = c->campo, .coluna = coluna, .titulo = c->rotulo, .tamanho = largura});
        coluna += largura + 2;
    }
    return colunas;
}

void PMontaListaCadastro(db::Conexao &conexao, const Sessao &sessao, const DescricaoCadastro &d,
                         PedidoLista &pedido, const QString &chave, const std::map<QString, QString> &filtros)
{
    const ListaCadastro &l = layout(d);
    const std::vector<ColunaLista> colunas = FColunasLista(d);
    if (!l.titulo.isEmpty())
        pedido.titulo1 = l.titulo;
    pedido.largura = l.largura;
    if (l.usuarioNoCabecalho)
        pedido.direita3 = sessao.UsuarioAtual;
    pedido.colunas1 = cabecalho(colunas, 0);
    pedido.colunas2 = cabecalho(colunas, 1);

    // Names come from the program's descriptions; only the key is a value, and it is bound.
    QStringList selecao{QStringLiteral("T.") + d.chave.campo}, juncoes;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const ColunaLista &c = colunas[i];
        const QString campo = QStringLiteral("T.") + c.campo;
        if (!selecao.contains(campo))
            selecao << campo;
        if (const PesquisaCampo *p = c.pesquisa) {
            const QString alias = QStringLiteral("L%1").arg(i);
            selecao << QStringLiteral("%1.%2 AS %3").arg(alias, p->campoDescricao, pesquisaAlias(i));
            juncoes << QStringLiteral(" LEFT JOIN %1 %2 ON %2.%3 = T.%4")
                           .arg(p->tabela, alias, p->campoChave, c.campo);
        }
    }
    QStringList ordem;
    for (const QString &o : l.ordem.isEmpty() ? QStringList{d.chave.campo} : l.ordem)
        ordem << QStringLiteral("T.") + o;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 T").arg(selecao.join(QStringLiteral(", ")), d.tabela) +
        juncoes.join(QString());
    const QString ordemSql = QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    QStringList condicoes;
    std::vector<std::pair<QString, QString>> parametros;
    if (!chave.trimmed().isEmpty()) {
        condicoes << QStringLiteral("T.%1 = :PCHAVE").arg(d.chave.campo);
        parametros.push_back({QStringLiteral("PCHAVE"), chave.trimmed()});
    }
    for (const auto &[coluna, valor] : filtros)
        if (!valor.trimmed().isEmpty()) {
            const QString nome = QStringLiteral("PF%1").arg(condicoes.size());
            condicoes << QStringLiteral("T.%1 = :%2").arg(coluna, nome);
            parametros.push_back({nome, valor.trimmed()});
        }
    db::Comando consulta = conexao.preparar(
        sql +
        (condicoes.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "))) +
        ordemSql);
    for (const auto &[nome, valor] : parametros)
        consulta.bind(nome, valor);
    const auto r = consulta.executar();

    const int linhasPorRegistro =
        colunas.empty()
            ? 1
            : 1 + std::max_element(colunas.begin(), colunas.end(), [](const auto &a, const auto &b) {
                      return a.linha < b.linha;
                  })->linha;
    for (int i = 0; i < r.quantidade(); ++i) {
        std::vector<LinhaLista> registro(static_cast<std::size_t>(linhasPorRegistro));
        for (std::size_t k = 0; k < colunas.size(); ++k) {
            const ColunaLista &c = colunas[k];
            const QString texto = c.pesquisa
                                      ? r[i].texto(pesquisaAlias(k)).trimmed()
                                      : textoDe(r[i].valor(c.campo), campoDe(d, c.campo), c.valorGravado);
            registro[std::size_t(c.linha)].textos.emplace_back(c.coluna,
                                                               texto.left(tamanhoDe(c, colunas, l.largura)));
        }
        for (LinhaLista &li : registro) {
            std::stable_sort(li.textos.begin(), li.textos.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            pedido.linhas.push_back(std::move(li));
        }
        if (l.linhaEntreRegistros)
            pedido.linhas.push_back({});
    }
}

QStringList FVerificaListaCadastro(db::Conexao &conexao, const DescricaoCadastro &d)
{
    if (d.listaDoForm)
        return {}; // the form prints its own
    if (!d.lista)
        return {QStringLiteral("sem listagem")};
    QStringList problemas;
    const auto nome = [&](const QString &campo) {
        return QStringLiteral("lista: %1.%2").arg(d.tabela, campo);
    };
    for (const ColunaLista &c : FColunasLista(d)) {
        if (!FExisteCampo(conexao, d.tabela, c.campo))
            problemas << nome(c.campo) + QStringLiteral(": campo inexistente");
        else if (c.pesquisa && (!FExisteCampo(conexao, c.pesquisa->tabela, c.pesquisa->campoChave) ||
                                !FExisteCampo(conexao, c.pesquisa->tabela, c.pesquisa->campoDescricao)))
            problemas << nome(c.campo) +
                             QStringLiteral(": pesquisa em %1 não resolve").arg(c.pesquisa->tabela);
        if (c.coluna >= d.lista->largura || c.linha < 0 || c.linha > 1)
            problemas << nome(c.campo) + QStringLiteral(": fora da página");
    }
    for (const QString &o : d.lista->ordem)
        if (!FExisteCampo(conexao, d.tabela, o))
            problemas << nome(o) + QStringLiteral(": ordem em campo inexistente");
    return problemas;
}

} // namespace shell

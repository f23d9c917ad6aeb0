#include "Pedidos.h"

#include "shell/db/Erros.h"
#include "shell/db/SemContagem.h"

#include <QSet>

#include <algorithm>
#include <unordered_map>

namespace pedidos {

namespace {

using Valores = std::vector<std::pair<QString, db::Valor>>;
using Tipos = std::vector<std::pair<QString, QString>>;

// A column's name is written into the statement: nothing but a plain identifier gets there.
bool letra(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool letraOuDigito(QChar c)
{
    return letra(c) || (c >= u'0' && c <= u'9');
}

// An identifier of ASCII letters, digits and underscores, not starting with a digit; checked by
// hand, as it is for every column of every row a batch writes.
const QString &nomeSeguro(const QString &nome)
{
    if (nome.isEmpty() || !letra(nome.front()) || !std::all_of(nome.begin(), nome.end(), letraOuDigito))
        throw db::ErroUso(QStringLiteral("pedidos: nome de coluna inválido: ") + nome);
    return nome;
}

// Every marker (a colon and an identifier) of the text with the suffix after its name.
QString comSufixo(const QString &texto, const QString &sufixo)
{
    QString saida;
    saida.reserve(texto.size() + 8 * sufixo.size());
    for (qsizetype i = 0; i < texto.size();) {
        const QChar c = texto[i];
        saida += c;
        ++i;
        if (c != u':' || i >= texto.size() || !letra(texto[i]))
            continue;
        const qsizetype inicio = i;
        while (i < texto.size() && letraOuDigito(texto[i]))
            ++i;
        saida += QStringView(texto).mid(inicio, i - inicio);
        saida += sufixo;
    }
    return saida;
}

QString tipo(Tabela tabela, const QString &coluna)
{
    return FNomeTabela(tabela) + u'.' + coluna.toUpper();
}

// The key's markers, then the conditions' and the columns' under prefixes of their own, so that a
// column set and narrowed by the same name takes two values.
QString ondeChave(Tabela tabela, const ChavePedido &chave, const Condicoes &onde, Valores &valores,
                  Tipos &tipos)
{
    QString texto =
        QStringLiteral("CODEMPRESA = :K_EMPRESA AND TIPOPEDIDO = :K_TIPO AND CODPEDIDO = :K_PEDIDO");
    valores.emplace_back(QStringLiteral("K_EMPRESA"), chave.codEmpresa);
    valores.emplace_back(QStringLiteral("K_TIPO"), chave.tipoPedido);
    valores.emplace_back(QStringLiteral("K_PEDIDO"), chave.codPedido);
    tipos.emplace_back(QStringLiteral("K_EMPRESA"), tipo(tabela, QStringLiteral("CODEMPRESA")));
    tipos.emplace_back(QStringLiteral("K_TIPO"), tipo(tabela, QStringLiteral("TIPOPEDIDO")));
    tipos.emplace_back(QStringLiteral("K_PEDIDO"), tipo(tabela, QStringLiteral("CODPEDIDO")));
    for (const auto &[nome, valor] : onde) {
        const QString marca = QStringLiteral("W_") + nomeSeguro(nome);
        texto += QStringLiteral(" AND ") + nome + QStringLiteral(" = :") + marca;
        valores.emplace_back(marca, valor);
        tipos.emplace_back(marca, tipo(tabela, nome));
    }
    return texto;
}

void roda(db::Conexao &c, const Escrita &e)
{
    c.consultarComPresentes(e.sql, e.valores);
}

int rodaContando(db::Conexao &c, const Escrita &e)
{
    db::Comando cmd = c.preparar(e.sql);
    for (const auto &[nome, valor] : e.valores)
        if (cmd.temParametro(nome))
            cmd.bind(nome, valor);
    cmd.executar();
    return cmd.linhasAfetadas();
}

} // namespace

QString FNomeTabela(Tabela tabela)
{
    switch (tabela) {
    case Tabela::Cabecalho:
        return QStringLiteral("PEDIDOC");
    case Tabela::Itens:
        return QStringLiteral("PEDIDOI");
    case Tabela::NaoCadastrados:
        return QStringLiteral("PRDNCAD");
    case Tabela::Parcelas:
        return QStringLiteral("PARCPEDC");
    case Tabela::Complemento:
        return QStringLiteral("COMPPEDIDOC");
    case Tabela::KitsItens:
        return QStringLiteral("PEDIDOIKIT");
    case Tabela::ReceitasItens:
        return QStringLiteral("PEDIDOIRECEITUARIO");
    }
    throw db::ErroUso(QStringLiteral("pedidos: tabela desconhecida"));
}

Escrita FInclusao(Tabela tabela, const Colunas &colunas)
{
    // A sale writes rows of the same columns again and again (each item, each sale): the text and
    // the markers' types are made once per table and list of names, and shared.
    struct Feita
    {
        Tabela tabela;
        std::vector<QString> nomes;
        QString sql;
        Tipos tipos;
    };
    thread_local std::vector<Feita> feitas;
    const auto mesma = [&](const Feita &f) {
        return f.tabela == tabela && f.nomes.size() == colunas.size() &&
               std::equal(f.nomes.begin(), f.nomes.end(), colunas.begin(),
                          [](const QString &n, const Coluna &k) { return n == k.nome; });
    };
    auto it = std::find_if(feitas.begin(), feitas.end(), mesma);
    if (it == feitas.end()) {
        Feita f{tabela, {}, {}, {}};
        QStringList nomes, marcas;
        for (const Coluna &k : colunas) {
            nomes << nomeSeguro(k.nome);
            marcas << u':' + k.nome;
            f.nomes.push_back(k.nome);
            f.tipos.emplace_back(k.nome, tipo(tabela, k.nome));
        }
        f.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(FNomeTabela(tabela), nomes.join(QStringLiteral(", ")),
                         marcas.join(QStringLiteral(", ")));
        if (feitas.size() >= 64)
            feitas.erase(feitas.begin());
        feitas.push_back(std::move(f));
        it = feitas.end() - 1;
    }
    Escrita e;
    e.sql = it->sql;
    e.tipos = it->tipos;
    e.valores.reserve(colunas.size());
    for (const Coluna &k : colunas)
        e.valores.emplace_back(k.nome, k.valor);
    return e;
}

Escrita FInclusaoOuAlteracao(Tabela tabela, const Colunas &colunas, const QStringList &chaves)
{
    Escrita e = FInclusao(tabela, colunas);
    const QStringList casa = chaves.isEmpty()
                                 ? QStringList{QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"),
                                               QStringLiteral("CODPEDIDO")}
                                 : chaves;
    for (const QString &k : casa)
        nomeSeguro(k);
    e.sql = QStringLiteral("UPDATE OR ") + e.sql + QStringLiteral(" MATCHING (") +
            casa.join(QStringLiteral(", ")) + u')';
    return e;
}

Escrita FAlteracao(Tabela tabela, const ChavePedido &chave, const Colunas &colunas, const Condicoes &onde)
{
    if (colunas.empty())
        throw db::ErroUso(QStringLiteral("pedidos: alteração sem colunas em ") + FNomeTabela(tabela));
    Escrita e;
    QStringList sets;
    for (const Coluna &k : colunas) {
        const QString &n = nomeSeguro(k.nome);
        switch (k.modo) {
        case Coluna::Modo::Valor:
            sets << n + QStringLiteral(" = :") + n;
            break;
        case Coluna::Modo::Soma:
            sets << QStringLiteral("%1 = COALESCE(%1, 0) + :%1").arg(n);
            break;
        case Coluna::Modo::SeVazia:
            sets << QStringLiteral("%1 = COALESCE(NULLIF(%1, ''), :%1)").arg(n);
            break;
        }
        e.valores.emplace_back(n, k.valor);
        e.tipos.emplace_back(n, tipo(tabela, n));
    }
    const QString where = ondeChave(tabela, chave, onde, e.valores, e.tipos);
    e.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(FNomeTabela(tabela), sets.join(QStringLiteral(", ")), where);
    return e;
}

Escrita FExclusao(Tabela tabela, const ChavePedido &chave, const Condicoes &onde)
{
    Escrita e;
    const QString where = ondeChave(tabela, chave, onde, e.valores, e.tipos);
    e.sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(FNomeTabela(tabela), where);
    return e;
}

void PInclui(const db::EscopoTransacao &escopo, Tabela tabela, const Colunas &colunas)
{
    roda(escopo.conexao(), FInclusao(tabela, colunas));
}

void PIncluiOuAltera(const db::EscopoTransacao &escopo, Tabela tabela, const Colunas &colunas,
                     const QStringList &chaves)
{
    roda(escopo.conexao(), FInclusaoOuAlteracao(tabela, colunas, chaves));
}

void PAltera(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
             const Colunas &colunas, const Condicoes &onde)
{
    roda(escopo.conexao(), FAlteracao(tabela, chave, colunas, onde));
}

void PExclui(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
             const Condicoes &onde)
{
    roda(escopo.conexao(), FExclusao(tabela, chave, onde));
}

void PCopia(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &de, const ChavePedido &para,
            const QStringList &colunas)
{
    Valores valores{{QStringLiteral("N_EMPRESA"), para.codEmpresa},
                    {QStringLiteral("N_TIPO"), para.tipoPedido},
                    {QStringLiteral("N_PEDIDO"), para.codPedido}};
    Tipos tipos;
    for (const QString &k : colunas)
        nomeSeguro(k);
    const QString where = ondeChave(tabela, de, {}, valores, tipos);
    const QString lista = colunas.join(QStringLiteral(", "));
    escopo.conexao().consultarComPresentes(
        QStringLiteral(
            "INSERT INTO %1 (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, %2) SELECT :N_EMPRESA, :N_TIPO, :N_PEDIDO, "
            "%2 FROM %1 WHERE %3")
            .arg(FNomeTabela(tabela), lista, where),
        valores);
}

int FAltera(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave,
            const Colunas &colunas, const Condicoes &onde)
{
    return rodaContando(escopo.conexao(), FAlteracao(tabela, chave, colunas, onde));
}

int FExclui(const db::EscopoTransacao &escopo, Tabela tabela, const ChavePedido &chave, const Condicoes &onde)
{
    return rodaContando(escopo.conexao(), FExclusao(tabela, chave, onde));
}

void PSeparaQuantidades(const db::EscopoTransacao &escopo, const ChavePedido &chave, const Condicoes &onde)
{
    Valores valores;
    Tipos tipos;
    const QString where = ondeChave(Tabela::Itens, chave, onde, valores, tipos);
    escopo.conexao().consultarComPresentes(
        QStringLiteral(
            "UPDATE PEDIDOI SET QTAUXRECPORCFOP = QUANTIDADE, QUANTIDADE = 0 WHERE %1 AND QUANTIDADE <> 0")
            .arg(where),
        valores);
}

void PDevolveQuantidades(const db::EscopoTransacao &escopo, const ChavePedido &chave)
{
    Valores valores;
    Tipos tipos;
    const QString where = ondeChave(Tabela::Itens, chave, {}, valores, tipos);
    escopo.conexao().consultarComPresentes(
        QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = QTAUXRECPORCFOP, QTAUXRECPORCFOP = 0 WHERE %1 AND "
                       "QTAUXRECPORCFOP > 0")
            .arg(where),
        valores);
}

void PTotaliza(const db::EscopoTransacao &escopo, const ChavePedido &chave, const QString &codCliente)
{
    db::executarSemContagem(escopo.conexao(),
                            QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:PCODEMPRESA, :PTIPOPEDIDO, "
                                           ":PCODPEDIDO, :PCODCLIENTE)"),
                            {{QStringLiteral("PCODEMPRESA"), chave.codEmpresa},
                             {QStringLiteral("PTIPOPEDIDO"), chave.tipoPedido},
                             {QStringLiteral("PCODPEDIDO"), chave.codPedido},
                             {QStringLiteral("PCODCLIENTE"), codCliente}});
}

std::vector<std::pair<QString, QString>> FTiposChave(const QString &empresa, const QString &tipoPedido,
                                                     const QString &pedido)
{
    return {{empresa, tipo(Tabela::Cabecalho, QStringLiteral("CODEMPRESA"))},
            {tipoPedido, tipo(Tabela::Cabecalho, QStringLiteral("TIPOPEDIDO"))},
            {pedido, tipo(Tabela::Cabecalho, QStringLiteral("CODPEDIDO"))}};
}

// ---- Lote

void Lote::junta(Escrita escrita)
{
    m_pecas.push_back(
        {std::move(escrita.sql), std::move(escrita.valores), std::move(escrita.tipos), false, true});
}

void Lote::adiaTotais()
{
    m_pecas.push_back({QStringLiteral("X = RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', '1')"),
                       {},
                       {},
                       true,
                       false});
}

void Lote::totalizaAdiados(const ChavePedido &chave, const QString &codCliente)
{
    m_pecas.push_back(
        {QStringLiteral("X = RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', NULL)"),
         {},
         {},
         true,
         false});
    m_pecas.push_back(
        {QStringLiteral("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                        ":PCODCLIENTE)"),
         {{QStringLiteral("PCODEMPRESA"), chave.codEmpresa},
          {QStringLiteral("PTIPOPEDIDO"), chave.tipoPedido},
          {QStringLiteral("PCODPEDIDO"), chave.codPedido},
          {QStringLiteral("PCODCLIENTE"), codCliente}},
         {{QStringLiteral("PCODEMPRESA"), QStringLiteral("PEDIDOC.CODEMPRESA")},
          {QStringLiteral("PTIPOPEDIDO"), QStringLiteral("PEDIDOC.TIPOPEDIDO")},
          {QStringLiteral("PCODPEDIDO"), QStringLiteral("PEDIDOC.CODPEDIDO")},
          {QStringLiteral("PCODCLIENTE"), QStringLiteral("PEDIDOC.CODCLIENTE")}},
         false,
         false});
}

void Lote::juntaTrecho(const QString &psql, std::vector<std::pair<QString, db::Valor>> valores,
                       std::vector<std::pair<QString, QString>> tipos)
{
    m_pecas.push_back({psql, std::move(valores), std::move(tipos), false, false});
}

void Lote::envia(const db::EscopoTransacao &escopo)
{
    if (m_pecas.empty())
        return;
    db::Conexao &c = escopo.conexao();
    if (m_pecas.size() == 1 && !m_pecas.front().usaX) {
        c.consultarComPresentes(m_pecas.front().psql, m_pecas.front().valores);
        m_pecas.clear();
        return;
    }
    // The block's text and its inputs' names follow from the pieces' texts, kinds, types and value
    // names alone: a sale's blocks repeat from one sale to the next, so each is made once per thread
    // and found by that whole description.
    qsizetype tamanho = 0;
    for (const Peca &p : m_pecas) {
        tamanho += p.psql.size() + 4;
        for (const auto &[nome, tipoColuna] : p.tipos)
            tamanho += nome.size() + tipoColuna.size() + 2;
        for (const auto &[nome, valor] : p.valores)
            tamanho += nome.size() + 1;
    }
    QString forma;
    forma.reserve(tamanho);
    for (const Peca &p : m_pecas) {
        forma += p.psql;
        forma += p.propria ? u'\x1e' : u'\x1d';
        forma += p.usaX ? u'X' : u'-';
        for (const auto &[nome, tipoColuna] : p.tipos) {
            forma += nome;
            forma += u'\x1f';
            forma += tipoColuna;
            forma += u'\x1f';
        }
        forma += u'\x1c';
        for (const auto &[nome, valor] : p.valores) {
            forma += nome;
            forma += u'\x1f';
        }
        forma += u'\x1b';
    }
    struct Montado
    {
        QString sql;
        std::vector<QString> nomes; // the values' inputs, in the pieces' order
    };
    thread_local std::unordered_map<QString, Montado> montados;
    auto it = montados.find(forma);
    if (it == montados.end()) {
        if (montados.size() >= 256)
            montados.clear();
        Montado m;
        QStringList entradas, corpo;
        // A batch of item rows declares hundreds of inputs: looked up by a set, not scanned.
        QSet<QString> declaradas;
        bool usaX = false;
        for (std::size_t k = 0; k < m_pecas.size(); ++k) {
            const Peca &p = m_pecas[k];
            usaX = usaX || p.usaX;
            // The face's own pieces repeat their markers' names: each piece gets its own inputs.
            const QString sufixo = p.propria ? u'_' + QString::number(k) : QString();
            const QString texto = p.propria ? comSufixo(p.psql, sufixo) : p.psql;
            for (const auto &[nome, tipoColuna] : p.tipos) {
                const QString entrada = nome + sufixo;
                const QString chave = entrada.toUpper();
                if (declaradas.contains(chave))
                    continue;
                declaradas.insert(chave);
                entradas << entrada + QStringLiteral(" TYPE OF COLUMN ") + tipoColuna +
                                QStringLiteral(" = :") + entrada;
            }
            for (const auto &[nome, valor] : p.valores)
                m.nomes.push_back(nome + sufixo);
            corpo << QStringLiteral("  ") + texto + QStringLiteral(";\n");
        }
        m.sql = QStringLiteral("EXECUTE BLOCK");
        if (!entradas.isEmpty())
            m.sql += QStringLiteral(" (") + entradas.join(QStringLiteral(", ")) + u')';
        m.sql += QStringLiteral(" AS\n");
        if (usaX)
            m.sql += QStringLiteral("DECLARE VARIABLE X INTEGER;\n");
        m.sql += QStringLiteral("BEGIN\n") + corpo.join(QString()) + QStringLiteral("END");
        it = montados.emplace(std::move(forma), std::move(m)).first;
    }
    const Montado &m = it->second;
    Valores valores;
    valores.reserve(m.nomes.size());
    std::size_t i = 0;
    for (Peca &p : m_pecas)
        for (auto &[nome, valor] : p.valores)
            valores.emplace_back(m.nomes[i++], std::move(valor));
    const QString sql = m.sql;
    m_pecas.clear();
    c.consultarComPresentes(sql, valores);
}

// ---- reading

namespace {

// One reading statement for every reader: the columns (or *) of the order's rows, narrowed and ordered.
db::Resultado le(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave, const QString &lista,
                 const Condicoes &onde, const QStringList &ordem, const QString &primeiras = {})
{
    Valores valores;
    Tipos tipos;
    QString sql =
        QStringLiteral("SELECT %1%2 FROM %3 WHERE %4")
            .arg(primeiras, lista, FNomeTabela(tabela), ondeChave(tabela, chave, onde, valores, tipos));
    if (!ordem.isEmpty()) {
        static const QString desc = QStringLiteral(" DESC");
        for (const QString &k : ordem)
            nomeSeguro(k.endsWith(desc) ? k.chopped(desc.size()) : k);
        sql += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    }
    return conexao.consultarComPresentes(sql, valores);
}

QString listaColunas(const QStringList &colunas)
{
    if (colunas.isEmpty())
        throw db::ErroUso(QStringLiteral("pedidos: leitura sem colunas"));
    for (const QString &c : colunas)
        nomeSeguro(c);
    return colunas.join(QStringLiteral(", "));
}

} // namespace

db::Resultado FLe(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave, const Condicoes &onde,
                  const QStringList &ordem)
{
    return le(conexao, tabela, chave, QStringLiteral("*"), onde, ordem);
}

db::Resultado FLeColunas(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave,
                         const QStringList &colunas, const Condicoes &onde, const QStringList &ordem)
{
    return le(conexao, tabela, chave, listaColunas(colunas), onde, ordem);
}

std::optional<db::Linha> FLeCabecalho(db::Conexao &conexao, const ChavePedido &chave,
                                      const QStringList &colunas, const Condicoes &onde)
{
    const db::Resultado r = le(conexao, Tabela::Cabecalho, chave, listaColunas(colunas), onde, {});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

bool FExiste(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave, const Condicoes &onde)
{
    return !le(conexao, tabela, chave, QStringLiteral("1 AS X"), onde, {}, QStringLiteral("FIRST 1 "))
                .vazio();
}

db::Resultado FLeTravando(db::Conexao &conexao, Tabela tabela, const ChavePedido &chave)
{
    Valores valores;
    Tipos tipos;
    return conexao.consultarComPresentes(
        QStringLiteral("SELECT * FROM %1 WHERE %2 WITH LOCK")
            .arg(FNomeTabela(tabela), ondeChave(tabela, chave, {}, valores, tipos)),
        valores);
}

} // namespace pedidos

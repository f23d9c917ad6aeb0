#include "reports/generator/consultas/GrupoConsultas.h"

#include "reports/generator/consultas/FiltroLinhas.h"
#include "reports/generator/consultas/Filtros.h"
#include "reports/generator/expr/FuncoesBanco.h"
#include "reports/generator/expr/Literais.h"
#include "shell/db/Conexao.h"
#include "shell/texto/FormatoNumero.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace relatorios::consultas {

using expr::PExpressao;

namespace {

const QString kPrincipal = QStringLiteral("PRINCIPAL");

} // namespace

struct TQueryGroup::Consulta
{
    QString alias;
    bool obrigatoria = false;
    ConsultaGravada definicao;
    QString filtro;
    std::vector<ItemRelacao> relacao;
    QStringList parametrosSql;
    bool aberta = false;
    db::Resultado linhas;
    std::map<QString, std::size_t> tipos; // column -> kind of its first non-null value
    std::vector<int> visiveis;
    std::size_t pos = 0;

    const db::Linha *atual() const { return pos < visiveis.size() ? &linhas[visiveis[pos]] : nullptr; }
};

struct TQueryGroup::Campo
{
    DefinicaoCampo definicao;
    int tipo = expr::tTexto; // tDataHora, tReal or tTexto
    QChar operacao;
    QString texto;
    int contagem = 0;
    double soma = 0, maximo = -9.9E100, minimo = 9.9E100;
    QString maiorTexto, menorTexto;
    PExpressao ultima;
    QString chave;

    bool ehChave() const { return operacao == QLatin1Char('V'); }

    void PZera()
    {
        contagem = 0;
        soma = 0;
        maximo = -9.9E100;
        minimo = 9.9E100;
        maiorTexto.clear();
        menorTexto = QString(2048, QChar(0xFF));
        ultima.reset();
        chave = menorTexto;
    }

    PExpressao constroi(const TQueryGroup &g) const
    {
        return expr::FCriaExpressao(texto, g.m_funcoes, [&g](const QString &nome, expr::PParametros &) {
            return g.FResolveIdentificador(nome);
        });
    }

    static QString textoDe(expr::TExpression &e) { return e.FNulo() ? QString() : e.FComoTexto(); }

    void PGuardaValor(const TQueryGroup &g)
    {
        PExpressao e = constroi(g);
        chave = textoDe(*e);
    }

    bool FMudouValor(const TQueryGroup &g) const
    {
        PExpressao e = constroi(g);
        return textoDe(*e) != chave;
    }

    void PAcumula(const TQueryGroup &g)
    {
        ultima.reset();
        ultima = constroi(g);
        ++contagem;
        if (ultima->FNulo())
            return;
        const int t = ultima->FTipoExpressao();
        if (t == expr::tDataHora || t == expr::tReal || t == expr::tInteiro) {
            const double v = ultima->FComoReal();
            soma += v;
            maximo = std::max(maximo, v);
            minimo = std::min(minimo, v);
        } else {
            const QString s = ultima->FComoTexto();
            if (s > maiorTexto)
                maiorTexto = s;
            if (s < menorTexto)
                menorTexto = s;
        }
    }

    // The value the column's date-time and number fields receive.
    std::optional<double> FValorNumerico() const
    {
        switch (operacao.unicode()) {
        case 'S':
        case 'A':
            return soma;
        case 'C':
            return contagem;
        case 'M':
            return contagem == 0 ? std::optional<double>() : soma / contagem;
        case 'N':
            return minimo;
        case 'X':
            return maximo;
        default:
            if (!ultima || ultima->FNulo())
                return std::nullopt;
            return tipo == expr::tDataHora ? ultima->FComoDataHora() : ultima->FComoReal();
        }
    }

    db::Valor FValorLinha() const
    {
        if (tipo == expr::tTexto) {
            QString t;
            switch (operacao.unicode()) {
            case 'S':
            case 'A':
                t = expr::FTextoNumero(soma);
                break;
            case 'C':
                t = QString::number(contagem);
                break;
            case 'M':
                t = contagem == 0 ? QString() : expr::FTextoNumero(soma / contagem);
                break;
            case 'N':
                t = menorTexto == QString(2048, QChar(0xFF)) ? QString() : menorTexto;
                break;
            case 'X':
                t = maiorTexto;
                break;
            default:
                t = ultima ? textoDe(*ultima) : QString();
            }
            if (t.isEmpty())
                return db::Nulo;
            return definicao.tamanho > 0 ? t.left(definicao.tamanho) : t;
        }
        const std::optional<double> v = FValorNumerico();
        if (!v)
            return db::Nulo;
        if (tipo == expr::tDataHora)
            return expr::FDataHoraDosDias(*v);
        return *v;
    }
};

TQueryGroup::TQueryGroup(db::Conexao &conexao)
    : m_conexao(&conexao),
      m_abre([&conexao](const ConsultaGravada &c, const std::vector<std::pair<QString, db::Valor>> &v) {
          return FExecutaConsultaGravada(conexao, c, v);
      })
{
}

TQueryGroup::TQueryGroup(AbreConsulta abre, const expr::IFuncoesUsuario *funcoes)
    : m_abre(std::move(abre)), m_funcoes(funcoes)
{
}

TQueryGroup::~TQueryGroup() = default;

void TQueryGroup::PCarregaAgrupamento(int codAgrup)
{
    if (!m_conexao)
        throw ErroDefinicao(QStringLiteral("O grupo de consultas não tem banco de dados."));
    m_codigo = codAgrup;
    const db::ListaParametros cod = {{QStringLiteral("C"), std::int64_t(codAgrup)}};
    const auto filtros = [&](const QString &alias) {
        std::vector<LinhaFiltro> linhas;
        for (const db::Linha &l : m_conexao->consultar(
                 QStringLiteral("select * from GREL_AGRUP_FILTROS where CODAGRUP = :C"), cod)) {
            if (l.texto(u"ABREVQUERY").trimmed().compare(alias.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            LinhaFiltro f;
            f.codFiltro = int(l.inteiro(u"CODFILTRO"));
            f.ramo = int(l.inteiro(u"RAMO"));
            f.tipoRelacao = l.texto(u"TIPORELACAO");
            f.campoTabela = l.texto(u"CAMPOTABELA");
            f.tipoFiltro = int(l.inteiro(u"TIPOFILTRO"));
            f.tipoParam1 = int(l.inteiro(u"TIPOPARAM1"));
            f.tipoParam2 = int(l.inteiro(u"TIPOPARAM2"));
            f.parametro1 = l.texto(u"PARAMETRO1");
            f.parametro2 = l.texto(u"PARAMETRO2");
            linhas.push_back(f);
        }
        return FMontaFiltros(alias, linhas);
    };
    const db::Resultado grupo = m_conexao->consultar(
        QStringLiteral("select QUERYPRINCIPAL from GREL_AGRUP where CODAGRUP = :C"), cod);
    const int principal = grupo.vazio() ? 0 : int(grupo.primeira().inteiro(u"QUERYPRINCIPAL"));
    PAdicionaQuery(kPrincipal, true, FLeConsultaGravada(*m_conexao, principal), filtros(kPrincipal),
                   QString());
    for (const db::Linha &l :
         m_conexao->consultar(QStringLiteral("select * from GREL_AGRUP_QUERIES where CODAGRUP = :C"), cod)) {
        const QString alias = l.texto(u"ABREVQUERY").trimmed();
        PAdicionaQuery(alias, l.texto(u"OBRIGATORIO") == QLatin1String("S"),
                       FLeConsultaGravada(*m_conexao, int(l.inteiro(u"CODQUERY"))), filtros(alias),
                       l.texto(u"RELACAO"));
    }
    for (const db::Linha &l :
         m_conexao->consultar(QStringLiteral("select * from GREL_AGRUP_CAMPOS where CODAGRUP = :C"), cod))
        PAdicionaCampo({l.texto(u"ABREVQUERY").trimmed(), l.texto(u"CAMPO"), l.texto(u"OPERACAO"),
                        l.texto(u"TIPO"), l.texto(u"MASCARA"), int(l.inteiro(u"TAMANHO")),
                        l.texto(u"NOMECAMPO").trimmed()});
    for (const db::Linha &l :
         m_conexao->consultar(QStringLiteral("select * from GREL_AGRUP_PARAM where CODAGRUP = :C"), cod))
        PAdicionaParametro(l.texto(u"PARAMETRO").trimmed(), l.texto(u"TIPOPARAM").trimmed());
    if (!m_funcoesProprias) {
        m_funcoesProprias = std::make_unique<expr::FuncoesUsuarioBanco>(*m_conexao);
        m_funcoes = m_funcoesProprias.get();
    }
}

void TQueryGroup::PAdicionaQuery(const QString &alias, bool obrigatoria, const ConsultaGravada &consulta,
                                 const QString &textoFiltro, const QString &relacao)
{
    auto c = std::make_unique<Consulta>();
    c->alias = alias.trimmed();
    c->obrigatoria = obrigatoria;
    c->definicao = consulta;
    c->filtro = textoFiltro;
    c->relacao = FItensRelacao(relacao);
    c->parametrosSql = db::nomesParametrosSql(consulta.sql);
    m_consultas.push_back(std::move(c));
}

void TQueryGroup::PAdicionaCampo(const DefinicaoCampo &d)
{
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nomeValido.match(d.nome).hasMatch())
        throw ErroDefinicao(
            QStringLiteral("Nome de campo inválido no grupo de consultas: \"%1\"").arg(d.nome));
    for (const auto &c : m_campos)
        if (c->definicao.nome.compare(d.nome, Qt::CaseInsensitive) == 0)
            throw ErroDefinicao(QStringLiteral("Campo repetido no grupo de consultas: %1").arg(d.nome));
    auto c = std::make_unique<Campo>();
    c->definicao = d;
    c->tipo = d.tipo == QLatin1String("D")   ? expr::tDataHora
              : d.tipo == QLatin1String("N") ? expr::tReal
                                             : expr::tTexto;
    c->operacao = d.operacao.isEmpty() ? QLatin1Char('V') : d.operacao.at(0).toUpper();
    if (d.abrevQuery.compare(QLatin1String("*FORMULA"), Qt::CaseInsensitive) == 0)
        c->texto = d.campo;
    else if (d.abrevQuery.compare(QLatin1String("*TEXTO"), Qt::CaseInsensitive) == 0)
        c->texto = FTextoCitado(d.campo);
    else
        c->texto = d.abrevQuery + QLatin1Char('.') + d.campo;
    c->PZera();
    m_campos.push_back(std::move(c));
}

void TQueryGroup::PAdicionaParametro(const QString &nome, const QString &tipo)
{
    m_tiposParametros.emplace_back(nome.trimmed(), tipo);
    m_valoresParametros.push_back(db::Nulo);
}

db::Valor &TQueryGroup::FParametro(const QString &nome)
{
    for (std::size_t i = 0; i < m_tiposParametros.size(); ++i)
        if (m_tiposParametros[i].first.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return m_valoresParametros[i];
    throw ErroDefinicao(QStringLiteral("Parâmetro não encontrado: %1").arg(nome));
}

std::optional<db::Valor> TQueryGroup::FValorParametro(const QString &nome) const
{
    for (std::size_t i = 0; i < m_tiposParametros.size(); ++i)
        if (m_tiposParametros[i].first.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return FValorDoTipo(m_tiposParametros[i].second, m_valoresParametros[i]);
    return std::nullopt;
}

std::optional<db::Valor> TQueryGroup::FValorCorrente(const QString &alias, const QString &campo) const
{
    for (const auto &c : m_consultas) {
        if (c->alias.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        if (!c->linhas.colunas() || c->linhas.colunas()->indice(campo) < 0)
            return std::nullopt;
        const db::Linha *l = c->atual();
        return l ? l->valor(campo) : db::Nulo;
    }
    return std::nullopt;
}

PExpressao TQueryGroup::FResolveIdentificador(const QString &nome) const
{
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return nullptr;
    const QString alias = nome.left(ponto), campo = nome.mid(ponto + 1);
    for (const auto &c : m_consultas) {
        if (c->alias.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        if (!c->linhas.colunas() || c->linhas.colunas()->indice(campo) < 0)
            return nullptr;
        const db::Linha *l = c->atual();
        const auto tipo = c->tipos.find(campo.toUpper());
        return expr::FLiteralDoValor(l ? l->valor(campo) : db::Nulo,
                                     tipo == c->tipos.end() ? 5 : tipo->second);
    }
    return nullptr;
}

void TQueryGroup::PReabreQueries(std::size_t k)
{
    for (std::size_t i = k; i < m_consultas.size(); ++i) {
        Consulta &c = *m_consultas[i];
        const auto outra = [&](const ItemRelacao &item) {
            const std::optional<db::Valor> v = FValorCorrente(item.aliasOutra, item.campoOutra);
            if (!v)
                throw ErroDefinicao(QStringLiteral("Relação da consulta %1: campo %2.%3 não encontrado")
                                        .arg(c.alias, item.aliasOutra, item.campoOutra));
            return *v;
        };
        const FiltroSeparado filtro = FSeparaFiltro(c.filtro);
        if (!c.parametrosSql.isEmpty() || !c.aberta) {
            std::vector<std::pair<QString, db::Valor>> valores;
            for (const QString &p : c.parametrosSql)
                valores.emplace_back(p, db::Nulo);
            const auto define = [&](const QString &nome, const db::Valor &v) {
                const auto it = std::find_if(valores.begin(), valores.end(), [&](const auto &p) {
                    return p.first.compare(nome, Qt::CaseInsensitive) == 0;
                });
                if (it == valores.end())
                    throw ErroDefinicao(
                        QStringLiteral("Parâmetro não encontrado na consulta %1: %2").arg(c.alias, nome));
                it->second = v;
            };
            for (const ItemRelacao &item : c.relacao)
                if (item.ligaParametro())
                    define(item.campo.mid(1).trimmed(), outra(item));
            for (const auto &[parametro, grupo] : filtro.ligacoes) {
                const std::optional<db::Valor> v = FValorParametro(grupo);
                if (!v)
                    throw ErroDefinicao(QStringLiteral("Parâmetro não encontrado: %1").arg(grupo));
                define(parametro, *v);
            }
            c.linhas = m_abre(c.definicao, valores);
            c.aberta = true;
            c.tipos.clear();
            for (const db::Linha &l : c.linhas)
                for (int j = 0; j < l.quantidade(); ++j)
                    if (!db::ehNulo(l.valor(j)))
                        c.tipos.try_emplace(l.colunas().nomes().at(j).toUpper(), l.valor(j).index());
        }
        QStringList relacao;
        for (const ItemRelacao &item : c.relacao)
            if (!item.ligaParametro())
                relacao << item.campo + QLatin1Char('=') + FTextoCitado(FValorEmFiltro(outra(item), false));
        const QString condicao =
            FResolveCondicao(filtro.condicao, [this](const QString &n) { return FValorParametro(n); });
        const FiltroLinhas f(FJuntaFiltros(relacao.join(QLatin1String(" and ")), condicao));
        c.visiveis.clear();
        for (int j = 0; j < c.linhas.quantidade(); ++j)
            if (f.aceita(c.linhas[j]))
                c.visiveis.push_back(j);
        c.pos = 0;
    }
}

bool TQueryGroup::PAvanca()
{
    for (std::size_t i = m_consultas.size(); i-- > 0;) {
        Consulta &c = *m_consultas[i];
        ++c.pos;
        if (c.pos < std::max<std::size_t>(c.visiveis.size(), 1)) {
            PReabreQueries(i + 1);
            return true;
        }
    }
    m_fim = true;
    return false;
}

void TQueryGroup::PPulaCombinacoesVazias()
{
    while (!m_fim) {
        const bool completa = std::all_of(m_consultas.begin(), m_consultas.end(), [](const auto &c) {
            return !c->obrigatoria || !c->visiveis.empty();
        });
        if (completa)
            return;
        PAvanca();
    }
}

bool TQueryGroup::FProximaLinha()
{
    PPulaCombinacoesVazias();
    if (m_fim)
        return false;
    for (auto &c : m_campos) {
        c->PZera();
        if (c->ehChave())
            c->PGuardaValor(*this);
    }
    while (!m_fim) {
        if (std::any_of(m_campos.begin(), m_campos.end(),
                        [this](const auto &c) { return c->ehChave() && c->FMudouValor(*this); }))
            break;
        for (auto &c : m_campos) {
            c->PAcumula(*this);
            if (c->ehChave())
                c->PGuardaValor(*this);
        }
        PAvanca();
    }
    return true;
}

void TQueryGroup::Open()
{
    Close();
    try {
        if (m_consultas.empty())
            throw ErroDefinicao(
                QStringLiteral("O grupo de consultas %1 não tem consulta principal.").arg(m_codigo));
        m_fim = false;
        PReabreQueries(0);
        while (FProximaLinha()) {
            std::vector<db::Valor> linha;
            for (const auto &c : m_campos)
                linha.push_back(c->FValorLinha());
            m_linhas.push_back(std::move(linha));
        }
        // Sorted on every column in order, ascending; an empty value first.
        std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const auto &a, const auto &b) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                const db::Valor &x = a[i], &y = b[i];
                if (db::ehNulo(x) || db::ehNulo(y)) {
                    if (db::ehNulo(x) != db::ehNulo(y))
                        return db::ehNulo(x);
                    continue;
                }
                if (x < y)
                    return true;
                if (y < x)
                    return false;
            }
            return false;
        });
        m_aberto = true;
        m_cursor = 0;
    } catch (...) {
        Close();
        throw;
    }
}

void TQueryGroup::Close()
{
    for (auto &c : m_consultas) {
        c->aberta = false;
        c->linhas = {};
        c->visiveis.clear();
        c->pos = 0;
    }
    for (auto &c : m_campos)
        c->PZera();
    m_linhas.clear();
    m_cursor = 0;
    m_aberto = false;
}

void TQueryGroup::First()
{
    m_cursor = 0;
}

void TQueryGroup::Next()
{
    if (m_cursor < m_linhas.size())
        ++m_cursor;
}

bool TQueryGroup::Eof() const
{
    return m_cursor >= m_linhas.size();
}

const db::Valor &TQueryGroup::FieldByName(const QString &nome) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i]->definicao.nome.compare(nome, Qt::CaseInsensitive) == 0) {
            if (Eof())
                return db::Nulo;
            return m_linhas[m_cursor][i];
        }
    throw ErroDefinicao(QStringLiteral("Campo não encontrado no grupo de consultas: %1").arg(nome));
}

QString TQueryGroup::FTextoCampo(const QString &nome) const
{
    const db::Valor &v = FieldByName(nome);
    if (db::ehNulo(v))
        return {};
    for (const auto &c : m_campos) {
        if (c->definicao.nome.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        const QString &mascara = c->definicao.mascara;
        if (c->tipo == expr::tDataHora)
            return mascara.isEmpty() ? expr::FTextoDataHora(expr::FDiasDoValor(v))
                                     : db::paraDataHora(v).toString(expr::FMascaraDataHora(mascara));
        if (c->tipo == expr::tReal)
            return mascara.isEmpty() ? expr::FTextoNumero(db::paraReal(v))
                                     : shell::formataMascara(mascara, Decimal::doDouble(db::paraReal(v)));
        break;
    }
    return db::paraTexto(v);
}

QStringList TQueryGroup::FNomesCampos() const
{
    QStringList nomes;
    for (const auto &c : m_campos)
        nomes << c->definicao.nome;
    return nomes;
}

} // namespace relatorios::consultas

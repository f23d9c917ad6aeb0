#include "reports/generator/execucao/Execucao.h"

#include "reports/generator/bandas/TextoBanda.h"
#include "reports/generator/consultas/AplicaFiltros.h"
#include "reports/generator/expr/Literais.h"
#include "shell/db/Conexao.h"

namespace relatorios::execucao {

bool SaidaGravada::inicia(int colunas, Pagina &pagina)
{
    m_colunas = colunas;
    pagina = m_pagina;
    m_iniciada = m_acessivel;
    return m_acessivel;
}

TGeradorLayout::TGeradorLayout(const Layout &layout, const expr::IFuncoesUsuario *funcoes) : m_layout(layout)
{
    m_contexto.funcoes = funcoes;
    m_contexto.identificador = [this](const QString &nome, expr::PParametros &) {
        return FValorIdentificador(nome);
    };
}

TGeradorLayout::~TGeradorLayout() = default;

void TGeradorLayout::PAdicionaConsulta(const QString &abrevQuery, std::unique_ptr<Conjunto> conjunto)
{
    m_consultas.emplace_back(abrevQuery.trimmed(), std::move(conjunto));
}

Conjunto *TGeradorLayout::FConsulta(const QString &abrevQuery) const
{
    for (const auto &[abrev, c] : m_consultas)
        if (abrev.compare(abrevQuery.trimmed(), Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void TGeradorLayout::PAbreConsultas()
{
    for (auto &[abrev, c] : m_consultas)
        c->Open();
}

void TGeradorLayout::PMontaBandas(const bandas::DefinicaoBandas &definicao)
{
    m_bandas = bandas::PMontaBandas(definicao, &m_contexto);
}

expr::PExpressao TGeradorLayout::FValorIdentificador(const QString &nome) const
{
    if (nome.startsWith(QLatin1Char(':'))) {
        const QString parametro = nome.mid(1).trimmed();
        for (const auto &[n, v] : m_valores)
            if (n.trimmed().compare(parametro, Qt::CaseInsensitive) == 0)
                return expr::FLiteralDoValor(v, 5);
        return nullptr;
    }
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return nullptr;
    const Conjunto *c = FConsulta(nome.left(ponto));
    if (!c)
        return nullptr;
    const QString coluna = nome.mid(ponto + 1);
    const std::optional<db::Valor> v = c->FValor(coluna);
    if (!v)
        return nullptr;
    return expr::FLiteralDoValor(*v, c->FTipoColuna(coluna));
}

bool TGeradorLayout::FFimDados() const
{
    for (const auto &[abrev, c] : m_consultas)
        if (!c->Eof())
            return false;
    return true;
}

void TGeradorLayout::PIniciaDados()
{
    for (auto &[abrev, c] : m_consultas)
        c->First();
    m_fimDados = false;
    PAvancaDados();
}

void TGeradorLayout::PAvancaDados()
{
    if (FFimDados()) {
        m_fimDados = true;
        return;
    }
    bool fimGrupo = false;
    do {
        for (bandas::TCampoBanda *q : m_secao->Quebras)
            q->PGuardaValor();
        for (bandas::TCampoBanda *c : m_secao->CamposCalculo)
            c->PAvalia();
        for (auto &[abrev, c] : m_consultas)
            c->Next();
        fimGrupo = m_secao->Quebras.empty();
        for (std::size_t i = 0; !fimGrupo && i < m_secao->Quebras.size(); ++i)
            fimGrupo = m_secao->Quebras[i]->FMudouValor();
    } while (!fimGrupo && !FFimDados());
}

bool TGeradorLayout::FQuebraGrupo(const bandas::TBanda &banda) const
{
    for (const auto &a : banda.Agrupamentos)
        if (a->FMudouValor())
            return true;
    return false;
}

void TGeradorLayout::PImprimeNiveis(const std::vector<bandas::TBanda *> &niveis)
{
    const int ultimo = int(niveis.size()) - 1;
    int inicio = 0;
    while (!m_fimDados) {
        for (int i = inicio; i <= ultimo; ++i) {
            PImprimeBanda(niveis[std::size_t(i)]->Cabecalho.get(), true);
            PImprimeBanda(niveis[std::size_t(i)], true);
        }
        inicio = ultimo;
        for (int i = 0; i <= ultimo; ++i)
            if (FQuebraGrupo(*niveis[std::size_t(i)])) {
                inicio = i;
                break;
            }
        if (FFimDados())
            inicio = 0;
        for (int i = ultimo; i >= inicio; --i)
            PImprimeBanda(niveis[std::size_t(i)]->Rodape.get(), true);
        for (int i = inicio; i <= ultimo; ++i)
            for (const auto &a : niveis[std::size_t(i)]->Agrupamentos)
                a->PGuardaValor();
        PAvancaDados();
    }
}

void TGeradorLayout::linhaEmBranco()
{
    m_saida->escreve(QString());
    ++m_linhaAtual;
}

void TGeradorLayout::brancos(int quantidade)
{
    for (int i = 0; i < quantidade; ++i)
        m_saida->escreve(QString());
}

void TGeradorLayout::PNovaPaginaRelatorio()
{
    // A page with nothing in its body yet (no page header, no band) is not closed: closing it would
    // write its footer at its first line and leave a page shorter than the others.
    const bool paginaVazia = !m_primeiraPagina && m_linhaAtual == 1;
    if (!m_primeiraPagina && !paginaVazia) {
        while (m_linhaAtual < m_limitePagina)
            linhaEmBranco();
        PImprimeBanda(m_secao->RodapePagina.get(), false);
        brancos(m_margemInferior);
    }
    if (!paginaVazia) {
        brancos(m_margemSuperior);
        ++expr::PaginaRelatorio;
    }
    m_linhaAtual = 1;
    PImprimeBanda(m_secao->CabecalhoPagina.get(), false);
    m_primeiraPagina = false;
}

void TGeradorLayout::PImprimeBanda(bandas::TBanda *banda, bool checaPagina)
{
    if (!banda)
        return;
    if (banda->Imprime) {
        if (checaPagina && m_linhaAtual + banda->FAltura() > m_limitePagina)
            PNovaPaginaRelatorio();
        QStringList linhas(std::max(banda->AlturaBanda, 0),
                           QString(std::max(m_largura, 0), QLatin1Char(' ')));
        for (const auto &f : banda->Campos) {
            f->PRecalculaSeZerado();
            bandas::PPosicionaTexto(linhas, f->Linha, f->Coluna, f->Altura, f->Largura,
                                    f->Alinhamento == QLatin1Char('D'), f->FTextoImpressao());
        }
        const auto borda = [this](int codigo) {
            if (codigo == 0 || codigo == 1)
                m_saida->escreve(QString(std::max(m_largura, 0), QLatin1Char(codigo == 0 ? '-' : '=')));
        };
        borda(banda->BordaSup);
        for (const QString &l : linhas) {
            qsizetype fim = l.size();
            while (fim > 0 && l[fim - 1] == QLatin1Char(' '))
                --fim;
            m_saida->escreve(l.left(fim));
        }
        borda(banda->BordaInf);
        m_linhaAtual += banda->FAltura();
    }
    for (const auto &f : banda->Campos)
        if (f->Operacao != QLatin1Char('A'))
            f->PZera();
}

DesfechoLayout TGeradorLayout::PImprimeRelatorio(SaidaLayout &saida)
{
    if (FFimDados())
        return DesfechoLayout::SemDados;
    SaidaLayout::Pagina pagina;
    if (!saida.inicia(m_layout.colunasPagina, pagina))
        return DesfechoLayout::SemImpressora;
    m_saida = &saida;
    m_qtLines = pagina.linhas;
    m_margemSuperior = pagina.margemSuperior;
    m_margemInferior = pagina.margemInferior;
    if (m_qtLines == 0)
        m_qtLines = m_layout.linhasPagina - m_margemSuperior - m_margemInferior;
    m_largura = m_layout.colunasPagina;
    m_linhaAtual = 1;
    m_primeiraPagina = true;
    // Counted from 0: the first page change makes it 1, the page the header then prints on.
    expr::PaginaRelatorio = 0;
    for (std::size_t i = 0; i < m_bandas.Secoes.size(); ++i) {
        m_secao = m_bandas.Secoes[i].get();
        m_limitePagina = m_qtLines - (m_secao->RodapePagina ? m_secao->RodapePagina->FAltura() : 0) + 1;
        PIniciaDados();
        PNovaPaginaRelatorio();
        if (i == 0)
            PImprimeBanda(m_bandas.CabecalhoRelatorio.get(), false);
        PImprimeNiveis(m_secao->Niveis);
        if (i + 1 == m_bandas.Secoes.size())
            PImprimeBanda(m_bandas.SumarioRelatorio.get(), false);
    }
    if (m_linhaAtual != 1) {
        while (m_linhaAtual < m_limitePagina)
            linhaEmBranco();
        PImprimeBanda(m_secao->RodapePagina.get(), false);
        brancos(m_margemInferior);
    }
    saida.finaliza();
    m_saida = nullptr;
    return DesfechoLayout::Impresso;
}

namespace {

// The layout's filter and "Qy" bindings of one dataset, set before it opens.
void aplicaFiltros(db::Conexao &conexao, int codLayout, const QString &abrevQuery, Conjunto &conjunto,
                   const consultas::ValoresParametros &valores)
{
    consultas::PAplicaFiltros(conjunto, abrevQuery, FFiltrosLayout(conexao, codLayout, abrevQuery), valores);
}

} // namespace

DesfechoLayout PExecutaRelatorio(db::Conexao &conexao, const Layout &layout,
                                 const consultas::ValoresParametros &valores,
                                 const expr::IFuncoesUsuario *funcoes, SaidaLayout &saida)
{
    TGeradorLayout gerador(layout, funcoes);
    gerador.PDefineValores(valores);
    for (const ConsultaLayout &c : FConsultasLayout(conexao, layout.codigo)) {
        std::unique_ptr<Conjunto> conjunto;
        if (c.codQuery > 4999) {
            auto grupo = std::make_unique<consultas::TQueryGroup>(conexao);
            grupo->PCarregaAgrupamento(c.codQuery);
            conjunto = std::make_unique<ConjuntoGrupo>(std::move(grupo));
        } else {
            conjunto = std::make_unique<ConjuntoConsulta>(
                consultas::FLeConsultaGravada(conexao, c.codQuery),
                [&conexao](const consultas::ConsultaGravada &q,
                           const std::vector<std::pair<QString, db::Valor>> &v) {
                    return consultas::FExecutaConsultaGravada(conexao, q, v);
                });
        }
        aplicaFiltros(conexao, layout.codigo, c.abrevQuery, *conjunto, valores);
        gerador.PAdicionaConsulta(c.abrevQuery, std::move(conjunto));
    }
    gerador.PAbreConsultas();
    gerador.PMontaBandas(FBandasLayout(conexao, layout.codigo));
    return gerador.PImprimeRelatorio(saida);
}

} // namespace relatorios::execucao

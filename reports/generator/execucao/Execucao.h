#pragma once
// The run of a report layout: its datasets move together record by record through the band tree
// of each section, and the bands are written line by line into a page of the layout's width. A page
// is the top margin, the body padded with blank lines, the section's page footer and the bottom
// margin; nothing relies on the engine's own page break.

#include "reports/generator/bandas/Bandas.h"
#include "reports/generator/consultas/FiltrosLayout.h"
#include "reports/generator/execucao/Conjuntos.h"
#include "reports/generator/execucao/Layouts.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Conexao;
}

namespace relatorios::execucao {

// Where the lines go: the print job, or the recording of the tests.
class SaidaLayout
{
public:
    struct Pagina
    {
        int linhas = 0; // lines between the margins; 0 when the printer settings give no length
        int margemSuperior = 0, margemInferior = 0;
    };
    virtual ~SaidaLayout() = default;
    // Opens the job for pages `colunas` wide; false when the printer could not be opened (the clerk
    // has been told).
    virtual bool inicia(int colunas, Pagina &pagina) = 0;
    virtual void escreve(const QString &linha) = 0;
    // Preview or printing.
    virtual void finaliza() = 0;
};

// Keeps the lines; its printer settings give `pagina`.
class SaidaGravada : public SaidaLayout
{
public:
    explicit SaidaGravada(Pagina pagina = {}, bool acessivel = true)
        : m_pagina(pagina), m_acessivel(acessivel)
    {
    }
    bool inicia(int colunas, Pagina &pagina) override;
    void escreve(const QString &linha) override { m_linhas << linha; }
    void finaliza() override { m_finalizada = true; }
    const QStringList &linhas() const { return m_linhas; }
    bool iniciada() const { return m_iniciada; }
    bool finalizada() const { return m_finalizada; }
    int colunas() const { return m_colunas; }

private:
    Pagina m_pagina;
    bool m_acessivel;
    QStringList m_linhas;
    bool m_iniciada = false, m_finalizada = false;
    int m_colunas = 0;
};

enum class DesfechoLayout
{
    SemDados,     // every dataset empty: no job opened
    Impresso,     // the job ended
    SemImpressora // the job did not open: nothing written
};

inline const char kMsgSemDadosLayout[] = "Não existem dados para impressão!";

// One run's datasets, parameter values, bands and print state; freed with it.
class TGeradorLayout
{
public:
    TGeradorLayout(const Layout &layout, const expr::IFuncoesUsuario *funcoes);
    ~TGeradorLayout();
    TGeradorLayout(const TGeradorLayout &) = delete;
    TGeradorLayout &operator=(const TGeradorLayout &) = delete;

    void PDefineValores(consultas::ValoresParametros valores) { m_valores = std::move(valores); }
    // Datasets in the order they are opened and moved.
    void PAdicionaConsulta(const QString &abrevQuery, std::unique_ptr<Conjunto> conjunto);
    Conjunto *FConsulta(const QString &abrevQuery) const;
    void PAbreConsultas();
    void PMontaBandas(const bandas::DefinicaoBandas &definicao);
    DesfechoLayout PImprimeRelatorio(SaidaLayout &saida);

    // A name of a field's expression: ALIAS.COLUMN the dataset's current value, :NAME a run-time
    // parameter; null (an unknown name) otherwise.
    expr::PExpressao FValorIdentificador(const QString &nome) const;

    const bandas::BandasRelatorio &bandas() const { return m_bandas; }

private:
    bool FFimDados() const;
    void PIniciaDados();
    void PAvancaDados();
    bool FQuebraGrupo(const bandas::TBanda &banda) const;
    void PImprimeNiveis(const std::vector<bandas::TBanda *> &niveis);
    void PNovaPaginaRelatorio();
    void PImprimeBanda(bandas::TBanda *banda, bool checaPagina);
    void brancos(int quantidade);
    void linhaEmBranco();

    Layout m_layout;
    bandas::ContextoCampos m_contexto;
    std::vector<std::pair<QString, std::unique_ptr<Conjunto>>> m_consultas;
    consultas::ValoresParametros m_valores;
    bandas::BandasRelatorio m_bandas;

    SaidaLayout *m_saida = nullptr;
    bandas::TBanda *m_secao = nullptr;
    int m_linhaAtual = 1, m_limitePagina = 0, m_qtLines = 0, m_largura = 0;
    int m_margemSuperior = 0, m_margemInferior = 0;
    bool m_primeiraPagina = true, m_fimDados = false;
};

// A whole run on the database: the layout's datasets (stored queries up to 4999, query groups from
// 5000), their filters and parameter bindings, opening, bands, printing. Everything the run made is
// freed on every way out; errors (a dataset's, an expression's) go out as they are.
DesfechoLayout PExecutaRelatorio(db::Conexao &conexao, const Layout &layout,
                                 const consultas::ValoresParametros &valores,
                                 const expr::IFuncoesUsuario *funcoes, SaidaLayout &saida);

} // namespace relatorios::execucao

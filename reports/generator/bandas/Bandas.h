#pragma once
// The band tree of a report layout: each band a block of lines holding its fields, with its group
// formulas and up to five sub-bands (page header, group header, detail, group footer, page
// footer). Fields are computed record by record into running figures (sum, count, extremes, the
// last value) and print from them; the rows come from the GREL_LAYOUTS_BANDAS* tables.

#include "reports/generator/expr/Expressao.h"

#include <QChar>
#include <QString>

#include <memory>
#include <vector>

namespace relatorios::bandas {

// A row of GREL_LAYOUTS_BANDAS (empty numeric columns read as 0).
struct LinhaBanda
{
    int codBanda = 0, codBandaPai = 0, tipoBanda = 0;
    QString imprime;
    int alturaBanda = 0, bordaSup = 0, bordaInf = 0;
};
// A row of GREL_LAYOUTS_BANDAS_CAMPOS.
struct LinhaCampoBanda
{
    int codBanda = 0;
    QString abrevQuery; // a dataset's short name, "*FORMULA" or "*TEXTO"
    QString campo, operacao, tipo, mascara;
    int linha = 0, coluna = 0, altura = 0, largura = 0;
    QString alinhamento;
};
// A row of GREL_LAYOUTS_BANDAS_AGRUP.
struct LinhaAgrupamentoBanda
{
    int codBanda = 0;
    QString formula;
};
// Every band row of a layout, in the order they are to be read.
struct DefinicaoBandas
{
    std::vector<LinhaBanda> bandas;
    std::vector<LinhaCampoBanda> campos;
    std::vector<LinhaAgrupamentoBanda> agrupamentos;
};

// What the fields' expressions are built with: the user functions and the resolver of the run's
// names (datasets' columns, ":" parameters). Outlives the bands.
struct ContextoCampos
{
    const expr::IFuncoesUsuario *funcoes = nullptr;
    expr::TFuncaoIdentificador identificador;
};

class TBanda;

class TCampoBanda
{
public:
    // `tipo`: 0 text, 1 date and time, 2 number.
    TCampoBanda(TBanda *banda, int tipo, QString campo, QChar operacao, QString mascara,
                const ContextoCampos *contexto);

    void PZera();
    // Builds the field for the current records and adds its value to the running figures.
    void PAvalia();
    void PGuardaValor();
    // A field that shows its value and was cleared since its last record (a band printed twice
    // without a record between, as a page footer at a page change and at the end): the value is
    // built again from the current records, without counting it.
    void PRecalculaSeZerado();
    bool FMudouValor();
    QString FTextoImpressao() const;

    int Tipo = 0;
    QChar Operacao;
    QString Campo, Mascara;
    int Quantidade = 0;
    double Soma = 0, Maximo = 0, Minimo = 0;
    QString MaximoTexto, MinimoTexto;
    expr::PExpressao Expressao;
    QString ValorQuebra;
    TBanda *Banda = nullptr;
    int Linha = 0, Coluna = 0, Altura = 0, Largura = 0;
    QChar Alinhamento = QLatin1Char(' ');

private:
    expr::PExpressao constroi() const;
    QString textoAtual();
    const ContextoCampos *m_contexto;
};

class TBanda
{
public:
    explicit TBanda(TBanda *pai = nullptr);
    TBanda(const TBanda &) = delete;
    TBanda &operator=(const TBanda &) = delete;

    // Lines the band takes: 0 when it does not print; its lines plus one per rule.
    int FAltura() const;

    bool Imprime = false;
    int AlturaBanda = 1, BordaSup = 2, BordaInf = 2, TipoBanda = 0;
    std::vector<std::unique_ptr<TCampoBanda>> Campos;
    std::vector<std::unique_ptr<TCampoBanda>> Agrupamentos;
    std::unique_ptr<TBanda> CabecalhoPagina, Cabecalho, Detalhe, Rodape, RodapePagina;
    std::vector<TCampoBanda *> CamposCalculo; // a section's: every field computed at each record
    std::vector<TBanda *> Niveis;             // a section's: itself, its detail, the detail's ...
    std::vector<TCampoBanda *> Quebras;       // the break fields of the tree
    TBanda *BandaPai = nullptr;
};

// The bands of one run: the report header and summary (either may be missing) and the sections.
struct BandasRelatorio
{
    std::unique_ptr<TBanda> CabecalhoRelatorio, SumarioRelatorio;
    std::vector<std::unique_ptr<TBanda>> Secoes;
};

// Loads one band from its row, with its fields, group formulas and (CODBANDA not 0) sub-bands.
void PCarregaBanda(TBanda &banda, const LinhaBanda &linha, const DefinicaoBandas &definicao,
                   const ContextoCampos *contexto);
// The top-level rows: kind 0 the report header, 1 the summary (a later row replaces an earlier
// one), 1000..1999 the sections in row order, anything else ignored.
BandasRelatorio PMontaBandas(const DefinicaoBandas &definicao, const ContextoCampos *contexto);

// A number through a mask ("###,###,##0.00"), any size (the running extremes start at ±9.9E100).
QString FNumeroMascara(const QString &mascara, double valor);

} // namespace relatorios::bandas

#include "reports/generator/consultas/ui/CamposFiltros.h"

#include "reports/generator/consultas/ui/MontaFiltros.h"
#include "reports/generator/ui/GRelRelatorio.h"

namespace relatorios::consultas {

namespace {

// One layout's fields at a time: a new layout, Limpar and closing free the previous ones.
class CamposFiltros : public CamposParametros
{
public:
    CamposFiltros(db::Conexao &conexao, QWidget *) : m_builder(conexao) {}
    ~CamposFiltros() override { libera(); }

    void monta(const std::vector<execucao::LinhaParametroLayout> &linhas, QWidget *painel) override
    {
        libera();
        std::vector<DefinicaoParametro> definicoes;
        for (const auto &l : linhas)
            definicoes.push_back(FDefinicaoParametro(l.parametro, l.tipoParam, l.tamanho, l.descricao,
                                                     l.tabelaLookup, l.chaveLookup, l.campoListagem));
        m_lista = m_builder.FMontaFiltros(definicoes, painel);
    }
    bool valida() override { return m_builder.FValidaFiltros(m_lista); }
    ValoresParametros valores() const override { return m_builder.FValoresFiltros(m_lista); }
    void libera() override
    {
        m_builder.PLiberaFiltros(m_lista);
        m_lista = nullptr;
    }

private:
    TFGRelMontaFiltros m_builder;
    ListaFiltros *m_lista = nullptr;
};

} // namespace

void instalaCamposFiltros()
{
    TFGRelRelatorio::fabricaCampos() = [](db::Conexao &conexao, QWidget *form) {
        return std::make_unique<CamposFiltros>(conexao, form);
    };
}

} // namespace relatorios::consultas

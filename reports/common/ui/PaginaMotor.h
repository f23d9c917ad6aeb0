#pragma once

#include "printing/PrintFast.h"
#include "reports/common/Relatorio.h"

namespace relatorios {

// The engine's page of a form's run: its own job, the warnings the job had shown after it.
class PaginaMotor : public Pagina
{
public:
    PaginaMotor(db::Conexao &cx, const QString &chave, bool previa);
    ~PaginaMotor() override;
    bool inicia(const Cabecalho &c) override;
    void escreve(const QString &texto, int coluna, bool fimLinha) override
    {
        m_pagina.escreve(texto, coluna, fimLinha);
    }
    void finaliza() override { m_pagina.finaliza(); }
    void novaPagina() override { m_pagina.novaPagina(); }
    void finalizaSemQuebra() override { m_pagina.finalizaSemQuebra(); }
    void defineColunas(const QString &colunas, bool sistemaADireita) override
    {
        m_pagina.defineColunas(colunas, sistemaADireita);
    }
    bool reimprimeArquivo() override;
    void defineTitulo1(const QString &titulo) override { m_pagina.defineTitulo1(titulo); }

private:
    impressao::TPrintFast m_pf;
    PaginaPrintFast m_pagina;
};

} // namespace relatorios
